-- The pages in the Windows ZIP and the packages stand alone: a link to
-- another file of the repository (docs/*.md, the sources) would lead
-- nowhere there, so it keeps only its text. A link to one of the pages
-- that travel with it (the guide, the lesson, the worksheet, its key)
-- leads to that page's HTML beside it. Links to the web and within the
-- page stay.
local mellette = { utmutato = true, ora = true, munkalap = true, megoldokulcs = true }

function Link(el)
  if el.target:match("^%a[%w+.-]*:") or el.target:match("^#") then
    return nil
  end
  local nev, horgony = el.target:match("^([%w_-]+)%.md(#?.*)$")
  if nev and mellette[nev] then
    el.target = nev .. ".html" .. horgony
    return el
  end
  return el.content
end
