/*
 * Gathers the ICMS figures of one item in a gadget whose properties can be reached by name through
 * Qt's meta-object. The fund blocks sit behind unique_ptr members and are handed out as raw
 * pointers. They exist from construction on, so code can write through the block getters at once:
 * that changes a block in place, while a setter swaps the whole block. Nothing here computes a
 * figure or checks one against another, so whoever fills the object must keep them consistent.
 */
#pragma once

#include "core/db/coluna_modelo.h"
#include "model/impostos/tributos/fcp.h"

#include <QMetaType>
#include <QString>
#include <memory>

// The ICMS of an item: own ICMS, substitution (ST) and its second
// computation, the interstate share (DIFAL), relief, deferral, monophase
// values and the three poverty-fund blocks, which it owns (writing a block
// hands it over and frees the one held before). A new one has the relief
// motive 9 and everything else empty or 0.
class TICMS {
    // Gives the class a static meta-object without making it a QObject: properties can be read and
    // written by name, but there are no signals, so a change is announced to nobody.
    Q_GADGET
    MOVANTA_COLUNA(double, Aliquota, 0)
    MOVANTA_COLUNA(double, Base, 0)
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(double, BasePerc, 0)
    MOVANTA_COLUNA(QString, CST, {})
    MOVANTA_COLUNA(QString, CSOSN, {})
    MOVANTA_COLUNA(QString, MensagemTrib, {})
    MOVANTA_COLUNA(double, Frete, 0)
    MOVANTA_COLUNA(double, FreteAutonomo, 0)
    MOVANTA_COLUNA(double, BaseFreteAutonomo, 0)
    MOVANTA_COLUNA(double, AliquotaAprovCreditoICMS, 0)
    MOVANTA_COLUNA(double, BaseAprovCreditoICMS, 0)
    MOVANTA_COLUNA(double, VlrAprovCreditoICMS, 0)
    MOVANTA_COLUNA(double, AliquotaICMSST, 0)
    MOVANTA_COLUNA(double, AliquotaICMSSTOrigem, 0)
    MOVANTA_COLUNA(double, BaseICMSST, 0)
    MOVANTA_COLUNA(double, BasePercICMSST, 0)
    MOVANTA_COLUNA(double, PercMVAICMSST, 0)
    MOVANTA_COLUNA(double, ValorICMSST, 0)
    MOVANTA_COLUNA(double, PercReducaoBaseST, 0)
    MOVANTA_COLUNA(QString, CodAntecipacaoST, {})
    MOVANTA_COLUNA(double, AliquotaICMSSTFora, 0)
    MOVANTA_COLUNA(double, BasePercICMSSTFora, 0)
    MOVANTA_COLUNA(double, BaseVlrICMSSTFora, 0)
    MOVANTA_COLUNA(double, BaseICMSSTFora, 0)
    MOVANTA_COLUNA(double, ValorICMSSTFora, 0)
    MOVANTA_COLUNA(double, PercMVAICMSSTFora, 0)
    MOVANTA_COLUNA(QString, CodAntecipacaoSTFora, {})
    MOVANTA_COLUNA(double, PercReducaoBase, 0)
    MOVANTA_COLUNA(double, ValorICMSReducao, 0)
    MOVANTA_COLUNA(double, BaseICMSReducao, 0)
    MOVANTA_COLUNA(double, AliqIcmsUfDest, 0)
    MOVANTA_COLUNA(double, AliqIcmsInter, 0)
    MOVANTA_COLUNA(double, AliqIcmsOpInterestadual, 0)
    MOVANTA_COLUNA(double, VlrIcmsUfDest, 0)
    MOVANTA_COLUNA(double, VlrIcmsUfOrig, 0)
    MOVANTA_COLUNA(double, AliqFCPUFDest, 0)
    MOVANTA_COLUNA(double, AliqFCPUFOrig, 0)
    MOVANTA_COLUNA(double, VlrFCPUFDest, 0)
    MOVANTA_COLUNA(double, VlrFCPUFOrig, 0)
    MOVANTA_COLUNA(bool, NaoGeraCreditoICMS, false)
    MOVANTA_COLUNA(double, BaseDest, 0)
    MOVANTA_COLUNA(double, ValorICMSDesonerado, 0)
    MOVANTA_COLUNA(int, IcmsDesonerado, 0)
    MOVANTA_COLUNA(int, MotivoDesoneracao, 9)
    MOVANTA_COLUNA(double, VlrBaseICMSOPAnterior, 0)
    MOVANTA_COLUNA(double, AliquotaICMSOPAnterior, 0)
    MOVANTA_COLUNA(double, VlrICMSOPAnterior, 0)
    MOVANTA_COLUNA(double, VlrBaseICMSSTAnterior, 0)
    MOVANTA_COLUNA(double, AliquotaICMSSTAnterior, 0)
    MOVANTA_COLUNA(double, VlrICMSSTAnterior, 0)
    MOVANTA_COLUNA(double, VlrBaseFCPSTAnterior, 0)
    MOVANTA_COLUNA(double, AliquotaFCPSTAnterior, 0)
    MOVANTA_COLUNA(double, VlrFCPSTAnterior, 0)
    MOVANTA_COLUNA(double, PercDiferimento, 0)
    MOVANTA_COLUNA(double, VlrICMSDiferido, 0)
    Q_PROPERTY(TFCP* FCP READ GetFCP WRITE SetFCP)
    Q_PROPERTY(TFCP* FCPST READ GetFCPST WRITE SetFCPST)
    Q_PROPERTY(TFCP* FCPSTFora READ GetFCPSTFora WRITE SetFCPSTFora)
    MOVANTA_COLUNA(double, ValorBCSTRetido, 0)
    MOVANTA_COLUNA(double, AliquotaSuportadaConsFinal, 0)
    MOVANTA_COLUNA(double, ValorICMSSTRetido, 0)
    MOVANTA_COLUNA(double, ValorICMSSubstituto, 0)
    MOVANTA_COLUNA(double, ValorBCSTDestino, 0)
    MOVANTA_COLUNA(double, ValorICMSSTDestino, 0)
    MOVANTA_COLUNA(QString, CodigoBeneficio, {})
    MOVANTA_COLUNA(double, PercReducaoBaseICMSEfetivo, 0)
    MOVANTA_COLUNA(double, ValorBCICMSEfetivo, 0)
    MOVANTA_COLUNA(double, AliquotaICMSEfetivo, 0)
    MOVANTA_COLUNA(double, ValorICMSEfetivo, 0)
    MOVANTA_COLUNA(bool, FaturamentoDiretoVeiculos, false)
    MOVANTA_COLUNA(double, BCMonoRet, 0)
    MOVANTA_COLUNA(double, AdRemICMSRet, 0)
    MOVANTA_COLUNA(double, ICMSMonoRet, 0)
public:
    // Makes three separate blocks, so filling one leaves the other two at 0.
    TICMS();
    // Each block has a single owner, so the object cannot be copied. With the copies deleted and a
    // destructor declared, no move is generated either: pass it by pointer or reference.
    TICMS(const TICMS&) = delete;
    TICMS& operator=(const TICMS&) = delete;
    ~TICMS();

    // The pointer is only lent: do not delete it or keep it past a SetFCP or the end of this
    // object. The method is const, yet the block it returns can be changed.
    TFCP* GetFCP() const { return fcp_.get(); }
    // Valor must come from new and have no other owner, because the unique_ptr will delete it; a
    // block on the stack or inside another object cannot be passed.
    void SetFCP(TFCP* Valor);
    TFCP* GetFCPST() const { return fcpSt_.get(); }
    void SetFCPST(TFCP* Valor);
    // Like the other two block getters, it makes no block of its own, unlike TImposto::GetII, so
    // it returns nullptr while none is held.
    TFCP* GetFCPSTFora() const { return fcpStFora_.get(); }
    void SetFCPSTFora(TFCP* Valor);

private:
    std::unique_ptr<TFCP> fcp_;
    std::unique_ptr<TFCP> fcpSt_;
    std::unique_ptr<TFCP> fcpStFora_;
};
