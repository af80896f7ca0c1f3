#pragma once

// The lines of the G2KA send files. A line is a record group: its
// identifier and its fields, separated by "|". TTiposDados writes values in
// the forms G2KA reads (ISO dates, numbers with "." as decimal separator,
// yes/no as 1/2); TClasseGrupoBase holds one group's fields, filled through
// setters that cut and normalise, and builds its line.

#include <QString>
#include <QStringList>
#include <QDateTime>

class TSQLConnection;

// The value forms G2KA expects. ZeroPreenchido: a decimal that is zero,
// negative or blank is written "0.00" (the off-line G2KA mode and provider
// standard 10 want it), else left empty.
class TTiposDados {
public:
    explicit TTiposDados(bool ZeroPreenchido = false) : zeroPreenchido_(ZeroPreenchido) {}

    static QString FormataData(const QDateTime& Valor);      // yyyy-mm-dd
    static QString FormataDataHora(const QDateTime& Valor);  // yyyy-mm-ddThh:nn:ss
    // Kind 1 the date, any other the date and time.
    static QString FormataDataTipo(int Tipo, const QDateTime& Valor);
    // Only the digits and ",", every "," then written ".".
    static QString FormataNumero(const QString& Texto);
    // "SIM"/"S" -> "1", "NAO"/"N" -> "2" (any case); anything else empty.
    static QString FormataSimNao(const QString& Texto);
    QString FormataDecimal2(double Valor) const;
    QString FormataDecimal4(double Valor) const;
    // Kind 3 two places, any other four.
    QString FormataDecimalTipo(int Tipo, double Valor) const;

private:
    QString formataDecimal(double Valor, int Casas) const;
    bool zeroPreenchido_;
};

// Whether the G2KA decimals of the logged branch write zero as "0.00": the
// off-line G2KA mode, or provider standard 10.
bool FZeroPreenchidoG2KA(TSQLConnection* Conexao);

// One record group. Fields are numbered from 1, in the order of the line.
class TClasseGrupoBase {
public:
    // The format kinds of the date and decimal setters.
    static constexpr int TipoDataHora = 0;
    static constexpr int TipoData = 1;
    static constexpr int TipoDecimal2 = 3;
    static constexpr int TipoDecimal4 = 4;

    TClasseGrupoBase(QString Identificador, int Campos, bool ZeroPreenchido);
    virtual ~TClasseGrupoBase() = default;

    // The setters of the field kinds: the value unchanged, its first N
    // characters, the first N normalised as a number or a decimal, a date
    // or date-time, a yes/no (PrimeiroCaractere: of the value's first
    // character only).
    void Texto(int Campo, const QString& Valor);
    void Corte(int Campo, const QString& Valor, int N);
    void Numero(int Campo, const QString& Valor, int N);
    void Decimal(int Campo, const QString& Valor, int N, int Tipo);
    void Data(int Campo, const QString& Valor, int Tipo);
    void SimNao(int Campo, const QString& Valor, bool PrimeiroCaractere = false);
    const QString& Campo(int Campo) const { return campos_.at(Campo - 1); }
    int Campos() const { return int(campos_.size()); }
    const QString& Identificador() const { return identificador_; }

    // The group's line; empty when the group is left out.
    virtual QString Gerar() const;

    // A "T" and a "-": ISO already (kind 1 keeps the date part); else a
    // "dd/mm/yyyy[ hh:nn:ss]" text, unreadable as 01/01/1950; empty stays
    // empty.
    QString TrataData(int Tipo, const QString& Texto) const;
    static QString TrataNumero(const QString& Texto) { return TTiposDados::FormataNumero(Texto); }
    static QString TrataSimNao(const QString& Texto) { return TTiposDados::FormataSimNao(Texto); }
    // "1.234,56", "1234.5", "0,5": read whatever the workstation's locale;
    // unreadable as 0.
    QString TrataDecimal(int Tipo, const QString& Texto) const;

    // Every item after the identifier is empty.
    static bool CamposVazios(const QStringList& Lista);
    // The identifier and "|" before each field; empty when every field is
    // and the group is none of A, E, KD and KI; a Y line ends in one more
    // "|". A "|" or a line break inside a value would break the line for
    // G2KA and becomes a blank.
    static QString MontaLinha(const QStringList& Lista);

protected:
    QStringList Lista() const;  // the identifier and the fields

    TTiposDados Tipos;

private:
    QString identificador_;
    QStringList campos_;
};

// A field value as it may stand between two "|": separators and line breaks
// become blanks.
QString FValorCampoG2KA(QString Valor);

#define MOVANTA_GRUPO_G2KA(Classe, Id, N)                                                            \
    class Classe : public TClasseGrupoBase {                                                         \
    public:                                                                                          \
        explicit Classe(bool ZeroPreenchido) : TClasseGrupoBase(QStringLiteral(Id), N, ZeroPreenchido) {} \
    };

MOVANTA_GRUPO_G2KA(TClasseGrupoB, "B", 3)
MOVANTA_GRUPO_G2KA(TClasseGrupoC, "C", 2)
MOVANTA_GRUPO_G2KA(TClasseGrupoD, "D", 1)
MOVANTA_GRUPO_G2KA(TClasseGrupoE, "E", 1)
MOVANTA_GRUPO_G2KA(TClasseGrupoF, "F", 1)
MOVANTA_GRUPO_G2KA(TClasseGrupoG, "G", 2)
MOVANTA_GRUPO_G2KA(TClasseGrupoH, "H", 2)
MOVANTA_GRUPO_G2KA(TClasseGrupoI, "I", 5)
MOVANTA_GRUPO_G2KA(TClasseGrupoJ, "J", 15)
MOVANTA_GRUPO_G2KA(TClasseGrupoJ1, "J1", 8)
MOVANTA_GRUPO_G2KA(TClasseGrupoK1, "K1", 7)
MOVANTA_GRUPO_G2KA(TClasseGrupoKD, "KD", 1)
MOVANTA_GRUPO_G2KA(TClasseGrupoKI, "KI", 1)
MOVANTA_GRUPO_G2KA(TClasseGrupoK2, "K2", 14)
MOVANTA_GRUPO_G2KA(TClasseGrupoL, "L", 10)
MOVANTA_GRUPO_G2KA(TClasseGrupoN, "N", 14)
MOVANTA_GRUPO_G2KA(TClasseGrupoO, "O", 7)
MOVANTA_GRUPO_G2KA(TClasseGrupoP, "P", 4)
MOVANTA_GRUPO_G2KA(TClasseGrupoQ, "Q", 4)
MOVANTA_GRUPO_G2KA(TClasseGrupoY, "Y", 10)
#undef MOVANTA_GRUPO_G2KA

// Group A: each of its two fields only when filled, one empty field when
// neither is.
class TClasseGrupoA : public TClasseGrupoBase {
public:
    explicit TClasseGrupoA(bool ZeroPreenchido) : TClasseGrupoBase(QStringLiteral("A"), 2, ZeroPreenchido) {}
    QString Gerar() const override;
};

// Group K, the values; with Extensao (provider standard 4) 15 empty fields
// follow its 24.
class TClasseGrupoK : public TClasseGrupoBase {
public:
    explicit TClasseGrupoK(bool ZeroPreenchido) : TClasseGrupoBase(QStringLiteral("K"), 24, ZeroPreenchido) {}
    QString Gerar() const override;
    bool Extensao = false;
};

// Group M, the taker: fields 9 and 10 only when both are filled.
class TClasseGrupoM : public TClasseGrupoBase {
public:
    explicit TClasseGrupoM(bool ZeroPreenchido) : TClasseGrupoBase(QStringLiteral("M"), 10, ZeroPreenchido) {}
    QString Gerar() const override;
};
