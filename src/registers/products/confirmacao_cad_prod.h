#pragma once

#include "registers/products/estado_cad_prod.h"

#include <QString>

class TGravacaoCadProd;
class TRegistroCadProd;

// What the confirmation asks of the register's other topics.
class IRotinasConfirmacaoCadProd {
public:
    virtual ~IRotinasConfirmacaoCadProd() = default;

    // Prices: the price log of an alteration, before anything is written,
    // and its audit row (with UsarLog "S"); the prices per grade.
    virtual void PGravaLogPrecos() = 0;
    virtual void PGravaLogAlteracaoPreco() = 0;
    virtual void FGravaPrecosGrade(const QString& CodProd) = 0;
    // The ICMS settings per branch (with PARACAD.TributacaoIcmsEmpresa "S")
    // and the grades to write off, written for the code.
    virtual void PGravaTributIcmsEmpresa(const QString& CodProd) = 0;
    virtual void GravaGradesBaixar(const QString& CodProd) = 0;
    // The secondary fiscal database and the goods mirror, once the save is
    // kept.
    virtual void PCopiaParaRemoto(const QString& CodProd) = 0;
    virtual void PGravaEspelhoMercadoria(const QString& CodProd) = 0;
    // The modes: the next inclusion, the operation abandoned, the product
    // shown again after an alteration, fields closed.
    virtual void PExecutaOpcao() = 0;
    virtual void PCancelaOperacao() = 0;
    virtual void VoltaCons() = 0;
    virtual void PCamposNaoEnabled() = 0;
    // The ICMS, ST and IPI controls by the tax-profile rule.
    virtual void PVisibilidadeAbasICMS() = 0;
    // The grade lists emptied after an alteration; the state of a
    // confirmation let go (grade dialog, copy, picture, cost calculation).
    virtual void LimparGradesAlteradas() = 0;
    // The grade lists were changed, and redefined, during this alteration.
    virtual bool GradeAlterada() const = 0;
    virtual bool GradeRedefinida() const = 0;
    // The recomputed costs of the list of items made from this product
    // (the butcher cuts of a carcass), when it has such a list.
    virtual void AtualizaCustoLista(const QString& CodProd) = 0;
    // The NFS-e activities of the service, saved for the code.
    virtual void GravaServicoAtividade(const QString& CodProd) = 0;
    // The online store's additional data of a new product, written for the
    // code; false when the store refuses the product (with the warning
    // shown by the caller: the whole inclusion is undone).
    virtual bool PGravaDadosAdicEcommerce(const QString& CodProd) = 0;
    // The chain of checks of OK, run again for a related product before its
    // save.
    virtual bool FValidaCampos() = 0;
    // The online store's data of the product opened (right after an
    // inclusion, or from its button).
    virtual void PAbreDadosEcommerce(bool AposInclusao) = 0;
    virtual void ConcluirConfirmacao() = 0;
};

// The confirmation of an inclusion or alteration once its checks passed:
// the save (TGravacaoCadProd) and the rows only the confirmation writes
// (service type, audit row, description history, prices per grade), all in
// one transaction on the register's connection. A code another station
// took in the meantime (a duplicate key or an update conflict) has the
// save run again with a fresh code. The secondary copy and the mirror run
// once the transaction is kept; their failure says the product was saved.
// After a service is included, a related product may be generated: a
// second save in the same confirmation.
class TConfirmacaoCadProd {
public:
    TConfirmacaoCadProd(TContextoCadProd& Contexto, TGravacaoCadProd& Gravacao, const TRegistroCadProd& Registro,
                        IRotinasConfirmacaoCadProd& Rotinas);

    // The confirmation in the current mode; true when saved.
    bool Confirma();

    // The description history of a changed description (REGISTRO_0205).
    void FGravaHistoricoDescricao(const QString& CodProd, const QString& Descricao, const QString& DescricaoLida);
    // The product's service type, "-1" for none.
    void PGravaTipoServicoProduto(const QString& CodProd);
    // The cost of the products that write their stock off from this one,
    // and of the list made from it, when the cost changed.
    void FGravaCustoAcougue(const QString& CodProd);
    // The product's inactive variants of the online store deleted; a
    // failure is shown and the alteration goes on.
    void FExcluiSkusInativos(const QString& CodProd);

    // A related product is being generated for the service of that code.
    bool GeraProdutoRelacionado() const { return geraRelacionado_; }
    const QString& CodigoServicoRelacionado() const { return codigoServico_; }

private:
    bool confirmaInclusao();
    bool confirmaAlteracao();
    void PPreparaProdutoRelacionado();
    bool PPerguntaProdutoRelacionado();
    void aposGravar(const QString& CodProd);
    void gravaServico(const QString& CodProd);
    bool ofereceProdutoRelacionado();

    TContextoCadProd& ctx_;
    TGravacaoCadProd& gravacao_;
    const TRegistroCadProd& registro_;
    IRotinasConfirmacaoCadProd& rotinas_;
    bool geraRelacionado_ = false;
    QString codigoServico_;
};
