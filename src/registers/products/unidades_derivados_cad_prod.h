#pragma once

#include "model/produto/grades/col_prod_grade.h"
#include "model/produto/unidades/produnid.h"
#include "registers/products/rotinas_modos_cad_prod.h"

#include <QString>
#include <QStringList>
#include <optional>

class IPortaCadProd;
struct TContextoCadProd;
namespace produtos {
struct TProdutoBaixar;
}

// What the units and derived-product rules ask of the register's other
// topics.
class IRotinasUnidadesDerivadosCadProd {
public:
    virtual ~IRotinasUnidadesDerivadosCadProd() = default;
    // The product's grade kind: the position (1 "Comum", 2 "Especial", 3
    // "Composta") of its ticked kind, 0 when none; the grade codes chosen
    // for it; whether the chosen grades changed in this alteration.
    virtual int TipoGrade() = 0;
    virtual QStringList GradesEscolhidas() = 0;
    virtual bool GradeAlterada() = 0;
    // Grade-to-grade write-off is enabled.
    virtual bool PermiteGradeBaixar() = 0;
    // The product already has stock movements.
    virtual bool FPossuiMovimentacao() = 0;
    // No other product may write this one off (Origem "PRODUTOBAIXAR"); no
    // lot, serial or grade control together with the field Origem
    // ("CODPRODBAIXA").
    virtual bool FValidaProdutoBaixado(const QString& Origem) = 0;
    virtual bool FValidaControles(const QString& Origem) = 0;
    // The relation of the product's grades to the derived product's, kept
    // with the product on screen: what the display loaded, the dialog
    // edits and the save writes.
    virtual TColProdGrade& GradesBaixar() = 0;
};

// The first tab's other sale units, derived product ("Produto Baixar") and
// stock windows of the product register, without the window: the rules
// that open the units dialog, the count of the product's units, the
// product's own conversion factor, the derived code with its factor and
// letter, the grade-to-grade relation to the derived product, and the
// buttons of the stock windows. Reads on the register's connection;
// messages through TMessageUtil.
class TUnidadesDerivadosCadProd {
public:
    TUnidadesDerivadosCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta,
                              IRotinasUnidadesDerivadosCadProd& Rotinas);

    // The product's other sale units, as the display loads them and the
    // dialog edits them; the save writes them.
    TColProdunid& UnidadesVenda() { return unidadesVenda_; }
    // The sale units typed in this form that have no product code yet (an
    // inclusion not saved), by unit and branch: the save gives them the new
    // code, abandoning the operation drops them. Rows without code of other
    // forms are none of them.
    QList<TUnidadePendenteCadProd> UnidadesPendentes() const;
    // The product's PRODUNID rows counted by VerificaUnidades.
    int QuantidadeUnidades() const { return quantidadeUnidades_; }

    void BtUnidSaidaClick();
    void VerificaUnidades();
    bool FValidaFatorConversao();

    void CodProdBaixaChange();
    void CodProdBaixaExit();
    bool CodProdBaixaExit2();
    bool FValidaProdutoBaixarUnidades();
    void btProdBaixaClick();
    void PHabilitaFatorBaixa();
    void FatorConvBaixaExit();
    bool FatorConvBaixaExit2();
    void MultDivBaixaExit();
    bool MultDivBaixaExit2();
    void PAvisaMovimentoProdutoBaixar();

    void btGradeBaixarClick();
    void PCarregaGradesBaixar(const QString& CodProdBaixa);
    void PRelacionaGradeEspecialBaixar();
    // OK, with grade-to-grade write-off: with a derived code and "Grade
    // Baixar" enabled every chosen grade needs its pair; with "Especial"
    // ticked every chosen grade is then related to the derived "0000".
    bool FValidaGradesBaixar();
    // The relation written to PRODGRADE.CODGRADEBAIXAR for the product's
    // code, inside the confirmation's transaction.
    void GravaGradesBaixar(const QString& CodProd);

    bool FEhKit(const QString& Codigo);
    bool FEhKitCabecalho(const QString& Codigo);

    void BtEstoquePorFilialClick();
    void BbEstLocalClick();
    void BtReservasProdutoClick();
    void btnMultiplasLocalizacoesClick();

private:
    bool recusarBaixa(const QString& Mensagem, bool LimparCodigo, bool LimparDescricao);
    bool recusarUnidadesBaixa(const QString& Mensagem);
    bool recusarCampo(const QString& Campo, const QString& Mensagem, bool Limpar);
    void limparGradesBaixar();
    void relacionar(const QString& CodGrade, const QString& CodGradeBaixar);
    std::optional<produtos::TProdutoBaixar> produto(const QString& CodProd) const;
    QString codigo() const;
    QString codigoBaixa() const;

    TContextoCadProd& ctx_;
    IPortaCadProd& porta_;
    IRotinasUnidadesDerivadosCadProd& rotinas_;
    TColProdunid unidadesVenda_;
    int quantidadeUnidades_ = 0;
};
