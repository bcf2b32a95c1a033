-- The pages in the Windows ZIP and the packages stand alone: a link to
-- another file of the repository (docs/*.md, the sources) would lead
-- nowhere there, so it keeps only its text. A link to one of the pages
-- that travel with it (the guide, the lesson, the worksheet, its key)
-- leads to that page's HTML beside it. Links to the web and within the
-- page stay.
-- The lesson plan and the key are the teacher's: they stay out of what the
-- students get, so only the teacher's own pages link to them, and in the
-- guide and the worksheet such a link keeps only its text.
local mellette = { utmutato = true, ora = true, munkalap = true, megoldokulcs = true }
local tanare = { ora = true, megoldokulcs = true }
local sajat = ((PANDOC_STATE.input_files or {})[1] or ""):match("([%w_-]+)%.md$")

function Link(el)
  if el.target:match("^%a[%w+.-]*:") or el.target:match("^#") then
    return nil
  end
  local nev, horgony = el.target:match("^([%w_-]+)%.md(#?.*)$")
  if nev and mellette[nev] and not (tanare[nev] and not tanare[sajat]) then
    el.target = nev .. ".html" .. horgony
    return el
  end
  return el.content
end
