#pragma once

#include "registers/products/estado_cad_prod.h"

#include <QString>
#include <memory>

class TBancoFiscalCadProd;
class TColCodigobeneficio;

// What the deletion asks of the register's other topics.
class IRotinasExclusaoCadProd {
public:
    virtual ~IRotinasExclusaoCadProd() = default;

    // The frame: every field cleared; the operation abandoned (back to idle
    // or to the consultation); the current mode entered again for the next
    // code.
    virtual void PCamposLimpa() = 0;
    virtual void BtCancelarClick() = 0;
    virtual void PExecutaOpcao() = 0;
    // The product has tax-profile links on screen.
    virtual bool PossuiPerfilImposto() = 0;
    // The service-activity links of the product's marked services removed
    // (the activity component saved in mode "E"), in the deactivation's
    // transaction, for a service or a product that may carry an ISS base.
    virtual void PExcluiAtividadesServico() = 0;
};

// Deleting the product on screen ("Exclusão"): a product in a technical
// sheet or a purchase order is refused; one with movements is offered for
// deactivation instead; any other is removed with every row that hangs on
// its code, its grades and store data included. The deletion or the
// deactivation is one transaction on the register's connection (the audit
// and integration rows with it); the secondary fiscal database follows once
// it is kept.
class TExclusaoCadProd {
public:
    TExclusaoCadProd(TContextoCadProd& Contexto, TBancoFiscalCadProd& BancoFiscal, IRotinasExclusaoCadProd& Rotinas);
    ~TExclusaoCadProd();

    // The whole option for the product whose code is in "CodProd";
    // SemSeguimento leaves out the return to idle or to the next code.
    void PExclui(bool SemSeguimento = false);

    // The product has movements: stock movements in every mode; in mode "E"
    // also order items and purchase and entry/exit documents.
    bool FMovimentado();
    bool FMovimentado(const QString& CodProd);
    // The product takes part in a technical sheet. A failing read raises
    // "Houve um erro ao verificar se o produto selecionado está em alguma
    // ficha técnica.\r", the reason, a line break and its class.
    bool FProdutoEmFichaTecnica(const QString& CodProd);
    // A purchase order names the product.
    bool FPossuiOrdemCompra(const QString& CodProd);
    // Every grade row of the product on screen removed (a save without a
    // grade kind ticked), in the caller's transaction.
    void PExcluiGrade();

    // The benefit codes read for the last deletion (none: nullptr), and
    // their release at the next display.
    const TColCodigobeneficio* CodigosBeneficio() const { return codigosBeneficio_.get(); }
    void PLiberaCodigosBeneficio();

private:
    void desativa(const QString& CodProd);
    void exclui(const QString& CodProd);
    void seguimento(bool SemSeguimento);

    TContextoCadProd& ctx_;
    TBancoFiscalCadProd& bancoFiscal_;
    IRotinasExclusaoCadProd& rotinas_;
    std::unique_ptr<TColCodigobeneficio> codigosBeneficio_;
};
