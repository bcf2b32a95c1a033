-- The guide in the Windows ZIP stands alone: a link to another file of the
-- repository (docs/*.md, the sources) would lead nowhere there, so it keeps
-- only its text. Links to the web and within the page stay.
function Link(el)
  if el.target:match("^%a[%w+.-]*:") or el.target:match("^#") then
    return nil
  end
  return el.content
end
