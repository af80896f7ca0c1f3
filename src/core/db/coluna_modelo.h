#pragma once

// One column of a model: a Q_PROPERTY named after the property, with a read
// accessor Get<Nome>, a write accessor Set<Nome> and a field initialised to
// Padrao. Models list their columns one per line, in the table's order, in a
// Q_GADGET class:
//
//   class TParacad {
//       Q_GADGET
//       MOVANTA_TABELA("zero=data,dia")
//       MOVANTA_COLUNA(QString, Bloqclidebito, {})
//       MOVANTA_COLUNA(int, Anobase, 0)
//       MOVANTA_COLUNA_F(bool, AuditoriaCancelamento, false, "nova")
//       MOVANTA_COLUNA_F(QString, Assinaturasmtp, {}, "blob")
//   public:
//       ...
//   };
//
// What a column is beyond its name and type is said once, beside it, in a
// comma-separated list of facts that the row mapper (core/db/mapeamento.h)
// reads:
//   coluna=NOME   the table's column when it is not the property's name
//   nova          added by a later upgrade: read and written only where the
//                 table has it
//   blob          a text blob
//   zero=nulo     "no date" (30/12/1899 or an empty date) is written as NULL
//   zero=data     "no date" is written as 30/12/1899
//   dia           a date written without its time of day
//   leitura       read from the table, never written to it
//   fora          no column at all: a value the program fills otherwise
// MOVANTA_TABELA gives facts every column of the model takes unless its own
// facts say otherwise (only zero= and dia make sense there).
//
// The accessors hold no logic; a column whose accessor does something (an
// upper-cased key, a derived value) is written out by hand with its own
// Q_PROPERTY, and its facts, if any, with MOVANTA_FATOS(Nome, "..."). The
// macros leave the class in its private section.
#define MOVANTA_COLUNA(Tipo, Nome, Padrao)                  \
    Q_PROPERTY(Tipo Nome READ Get##Nome WRITE Set##Nome)    \
public:                                                     \
    Tipo Get##Nome() const { return m_##Nome; }             \
    void Set##Nome(const Tipo& Valor) { m_##Nome = Valor; } \
                                                            \
private:                                                    \
    Tipo m_##Nome = Padrao;

#define MOVANTA_COLUNA_F(Tipo, Nome, Padrao, Fatos) \
    Q_CLASSINFO(#Nome, Fatos)                       \
    MOVANTA_COLUNA(Tipo, Nome, Padrao)

#define MOVANTA_FATOS(Nome, Fatos) Q_CLASSINFO(#Nome, Fatos)

#define MOVANTA_TABELA(Fatos) Q_CLASSINFO("movanta:tabela", Fatos)
