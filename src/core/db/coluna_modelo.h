#pragma once

// One column of a model: a Q_PROPERTY named after the property, with a read
// accessor Get<Nome>, a write accessor Set<Nome> and a field initialised to
// Padrao. Models list their columns one per line, in the table's order, in a
// Q_GADGET class:
//
//   class TParacad {
//       Q_GADGET
//       MOVANTA_COLUNA(QString, Bloqclidebito, {})
//       MOVANTA_COLUNA(int, Anobase, 0)
//       MOVANTA_COLUNA(bool, AuditoriaCancelamento, false)
//   public:
//       ...
//   };
//
// The accessors hold no logic; a column whose accessor does something (an
// upper-cased key, a derived value) is written out by hand with its own
// Q_PROPERTY. The macro leaves the class in its private section.
#define MOVANTA_COLUNA(Tipo, Nome, Padrao)                  \
    Q_PROPERTY(Tipo Nome READ Get##Nome WRITE Set##Nome)    \
public:                                                     \
    Tipo Get##Nome() const { return m_##Nome; }             \
    void Set##Nome(const Tipo& Valor) { m_##Nome = Valor; } \
                                                            \
private:                                                    \
    Tipo m_##Nome = Padrao;
