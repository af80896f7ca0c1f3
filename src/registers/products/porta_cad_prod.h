#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class TColProdunid;
namespace grades {
class TColProdgrade;
}

// What the product register asks of its window beyond the named controls:
// the cursor, the access levels of other windows, and the dialogs and
// windows it opens. The form implements it; engine tests record it.
class IPortaCadProd {
public:
    virtual ~IPortaCadProd() = default;

    // The hourglass cursor on (true) or back to the normal one.
    virtual void CursorAmpulheta(bool Sim) = 0;
    // Drops a lookup's list down.
    virtual void AbrirListaBusca(const QString& Controle) = 0;
    // The logged user's level ("0" ... "3") on the window of that form name.
    virtual QString NivelAcessoTela(const QString& NomeForm) = 0;

    // The photo window (TFProdFot, one instance for the program run): picks
    // a picture starting from Foto (empty: none yet) and answers the picture
    // to keep.
    virtual QByteArray EscolherFotoProduto(const QByteArray& Foto) = 0;
    // The label window (TFEtqPro, "Emissão de Etiquetas de Produtos"), shown.
    virtual void AbrirEtiquetasProduto() = 0;
    // The training video of the screen, by its stored screen name.
    virtual void AbrirVideoTreinamento(const QString& NomeTela) = 0;

    // The other sale units dialog ("Relação Produto x Unidade"), modal; it
    // edits Unidades in place.
    virtual void AbrirRelacaoProdutoUnidade(TColProdunid& Unidades, const QString& CodProd, const QString& Unidade,
                                            bool PrecoPorFilial, const QString& Descricao) = 0;
    // The product search in its mode for choosing a product to write off;
    // true with a product chosen, its code and description given back.
    virtual bool PesquisarProdutoBaixar(QString& CodProd, QString& Descricao) = 0;
    // The grade-to-grade dialog ("Cadastro Relação Grade X Grade Baixar"),
    // modal, over the relation it edits in place.
    virtual void AbrirGradeBaixar(grades::TColProdgrade& Relacao, int TipoGrade, const QStringList& Grades,
                                  const QString& CodProdBaixa, const QString& CodProd) = 0;
    // The stock windows of the product, each modal, freed after use:
    // "Estoque Mínimo/Máximo por Filial"; "Estoque por Local" (TFEstporLocal)
    // and "Reservas do Produto" (TFormListaReservasProduto), both of the
    // stock queries; "Localizações do produto".
    virtual void AbrirEstoquePorFilial(const QString& CodProd) = 0;
    virtual void AbrirEstoquePorLocal(const QString& CodProd, const QString& CodEmpresa) = 0;
    virtual void AbrirReservasProduto(const QString& CodEmpresa, const QString& CodProd) = 0;
    virtual void AbrirLocalizacoesProduto(const QString& CodEmpresa, const QString& CodProd) = 0;
};
