# The innermost loop of function fv (awk -v fv='buborek()') in an objdump -d
# listing: from the target of the shortest backward jump to that jump, with
# addresses counted from the loop's start and comments dropped, so that two
# functions' loops compare as text. Exits 1 when fv has no loop.
function hex(s,   i, v) { v = 0; for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1; return v }
/^$/ { if (benne) vege_fv = 1; next }
$2 == "<" fv ">:" && !vege_fv { benne = 1; next }
benne && !vege_fv && /^ *[0-9a-f]+:\t/ {
  split($0, t, "\t"); a = t[1]; gsub(/[ :]/, "", a); cim = hex(a)
  n++; c[n] = cim; s = t[2]; sub(/ *#.*/, "", s); gsub(/ +/, " ", s); u[n] = s
  if (s ~ /^j[a-z]+ [0-9a-f]+ </) { split(s, p, " "); cel = hex(p[2])
    if (cel <= cim && (!hossz || cim - cel < hossz)) { hossz = cim - cel; eleje = cel; vege = cim } }
}
END {
  if (!hossz) exit 1
  for (i = 1; i <= n; i++) if (c[i] >= eleje && c[i] <= vege) {
    s = u[i]
    if (s ~ /^j[a-z]+ [0-9a-f]+ </) { split(s, p, " "); s = sprintf("%s +0x%x", p[1], hex(p[2]) - eleje) }
    printf "+0x%02x  %s\n", c[i] - eleje, s }
}
