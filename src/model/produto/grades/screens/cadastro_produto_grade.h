#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

// The grade lists the product register keeps while a product is edited and
// writes to PRODGRADE when it is saved: the codes of the chosen grades in
// order, and per grade code ("code=value" lines) the barcode, the price as
// typed (may be empty), the active mark and the e-commerce mark ("S"/"N").
struct TListasGrade {
    QStringList Codigos;
    QStringList CodBarras;
    QStringList Precos;
    QStringList Ativas;
    QStringList Ecommerce;

    // The value of the code in a list; empty when it has none.
    static QString Valor(const QStringList& Lista, const QString& Codigo);
    // Sets (or adds) the value of the code in a list.
    static void DefineValor(QStringList& Lista, const QString& Codigo, const QString& Valor);
    void Limpar();
};

// What the grade dialogs need of the product register that opens them.
class ICadastroProdutoGrade {
public:
    virtual ~ICadastroProdutoGrade() = default;
    // The register's mode letter ("I", "A", "C", "P").
    virtual QString ModoCadastro() const = 0;
    // The register's access level on its screen ("1" to "3").
    virtual QString NivelAcesso() const = 0;
    // The product as it stands in the register.
    virtual QString CodigoProduto() const = 0;
    virtual QString DescricaoProduto() const = 0;
    virtual QString GrupoProduto() const = 0;
    virtual QString SubgrupoProduto() const = 0;
    // Set when the user switched the product's grade kind and the register
    // emptied its lists: the dialogs then start from the lists, never from
    // the table.
    virtual bool TipoGradeAlterado() const = 0;
    // The register's kind check list "Grade": the items "Comum", "Especial"
    // and "Composta" (kinds 1 to 3).
    virtual QListWidget* TiposGrade() = 0;
    virtual TListasGrade& ListasGrade() = 0;
};
