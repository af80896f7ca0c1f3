#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class TDmEComCaracteGrupo;
class TListaEComDadoCaracteGrupo;
class TListaInformacaoSKU;

// The cells of an editable table of the store's product data, as its rules
// read and write them: visible columns by index (0 is the fixed column),
// hidden cells kept per row after the last visible column, and the data
// rows from PrimeiraLinha to UltimaLinha.
class ICelulasGrade {
public:
    virtual ~ICelulasGrade() = default;
    virtual QString Celula(int Col, int Row) const = 0;
    virtual void DefineCelula(int Col, int Row, const QString& Texto) = 0;
    virtual QString CelulaOculta(int I, int Row) const = 0;
    virtual void DefineCelulaOculta(int I, int Row, const QString& Texto) = 0;
    virtual int PrimeiraLinha() const = 0;
    virtual int UltimaLinha() const = 0;
    // Data rows from the first; at least one.
    virtual void DefineQuantidadeLinhas(int Quantidade) = 0;
};

// The texts of the tables' cells.
namespace gradeEcom {
// A cell is marked when its trimmed text starts with "*", "S", "T" or "Y"
// in any case.
bool Marcado(const QString& Texto);
// "S" or "N".
QString Marca(bool Marcado);
// A typed number whose last "," (else its last ".") is the decimal
// separator and any other "," or "." a thousands separator: "1.234,5" and
// "1234.5" give 1234.5, "1.234.567" 1234.567; nothing for a text that is no
// number.
std::optional<double> LeNumero(const QString& Texto);
// A price as the tables show it ("#0.00").
QString FormataPreco(double Valor);
}  // namespace gradeEcom

// The rules of the table of a product family's SKUs: its first data row is
// the family's root, the others its children; "*" is the code of a SKU not
// stored yet. Each check answers the warning to show (empty: passes) with
// the column to select in ColunaFalha.
class TRegrasGradeSKU {
public:
    enum Coluna {
        ColTipo = 1,
        ColCodigo = 2,
        ColCodigoPai = 3,
        ColReferencia = 4,
        ColPreco = 5,
        ColPrimeiraCaracteristica = 6,
        ColUltimaCaracteristica = 15,
        ColStatus = 16,
        QuantidadeColunas = 17
    };
    static QStringList Titulos();

    TRegrasGradeSKU(ICelulasGrade& Celulas, const QString& CodProd) : celulas_(Celulas), codProd_(CodProd) {}
    void DefineCodProd(const QString& CodProd) { codProd_ = CodProd; }
    const QString& CodProd() const { return codProd_; }

    // One row per entry and a blank row after them.
    void CarregaGrid(const TListaInformacaoSKU& Lista);
    // Each row that is not blank updates its stored entry of Lista (the list
    // the table was loaded from) or appends a new one ("*").
    void LeGrid(TListaInformacaoSKU& Lista) const;
    // Reference, price and the characteristics are blank; type, codes and
    // status do not count.
    bool LinhaVazia(int Row) const;
    // The row's SKU is not stored yet: it may be deleted.
    bool PodeExcluir(int Row, QString& Mensagem) const;
    // The reference upper-cased and unique in the column; a new row becomes
    // a child of the root, with its price and active.
    QString ValidaReferencia(int Row);
    // A blank price takes the root's.
    void PrecoDoPai(int Row);
    // A child's characteristic: none the root leaves blank; a blank one
    // takes the root's; upper-cased. The root keeps its own as typed.
    QString ValidaCaracteristica(int Col, int Row, const QString& Titulo);
    // At most five characteristics, and no two rows with the same ten.
    QString ValidaLinha(int Row, int& ColunaFalha) const;
    // A child row only visits the characteristics the root uses.
    bool PulaColuna(int Col, int Row) const;

    // The edited product's own row (code = CodProd); absent: the readers
    // answer blank, 0 and false and the setters do nothing.
    QString ReferenciaProduto() const;
    void SetReferenciaProduto(const QString& Valor);
    double PrecoProduto() const;
    void SetPrecoProduto(double Valor);
    bool AtivoProduto() const;
    void SetAtivoProduto(bool Valor);

private:
    int LinhaDoProduto() const;

    ICelulasGrade& celulas_;
    QString codProd_;
    mutable int linhaProduto_ = -1;
};

// The rules of the table of a product's values of its group's
// characteristics. Hidden cell 0 is the characteristic's code, hidden 1 the
// stored value's code (blank while not stored).
class TRegrasGradeCaracteGrupo {
public:
    enum Coluna { ColObrigatorio = 1, ColCaracteristica = 2, ColValor = 3, ColAtivo = 4, QuantidadeColunas = 5 };
    static constexpr int CelulasOcultas = 2;
    static QStringList Titulos();

    TRegrasGradeCaracteGrupo(ICelulasGrade& Celulas, TDmEComCaracteGrupo* Dm) : celulas_(Celulas), dm_(Dm) {}
    void DefineDm(TDmEComCaracteGrupo* Dm) { dm_ = Dm; }
    TDmEComCaracteGrupo* Dm() const { return dm_; }

    // One row per entry and a blank row after them.
    void CarregaGrid(const TListaEComDadoCaracteGrupo& Lista);
    // One entry per data row, blank rows included, for product CodProd.
    void LeGrid(const QString& CodProd, TListaEComDadoCaracteGrupo& Lista) const;
    // Characteristic, value and both hidden cells blank and unmarked.
    bool LinhaVazia(int Row) const;
    // The characteristic of that code written into the last row, active.
    void IncluiCaracteristica(const QString& Cod);
    // The values the row's characteristic allows.
    QStringList OpcoesCombo(int Row) const;
    // The row must have a value (mandatory or marked active).
    bool ValorExigido(int Row) const;
    // The value upper-cased and trimmed; a filled one must be allowed.
    QString ValidaValor(int Row);
    // A mandatory row may not be unmarked (the mark is set back).
    QString ValidaAtivo(int Row);
    // No earlier row with the same characteristic and value.
    QString ValidaLinha(int Row) const;

private:
    ICelulasGrade& celulas_;
    TDmEComCaracteGrupo* dm_;
};
