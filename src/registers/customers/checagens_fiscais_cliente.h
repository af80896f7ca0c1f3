#pragma once

#include "registers/customers/consultas_clientes.h"

#include <QList>
#include <QString>

class IVisaoCadClie;
class TSQLConnection;
struct TEstadoCadClie;

// The customer register's tax and trade fields: state registration of Minas
// Gerais, SUFRAMA registration, tax regime with its detail, the IRRF rates,
// the default operation type of pre-sales and quotations and the second
// seller. The checks keep the register's contract: true when the field is
// acceptable or does not apply; on false the message has been shown, the
// tab brought forward and the field focused. Database errors reach the
// caller.
class TChecagensFiscaisCliente {
public:
    // REGIMETRIBUTARIO, DETALHE_REGIME and CARACTERISTICA_TRIBUTARIA hold
    // this when nothing is chosen.
    static constexpr int kNadaEscolhido = 99;

    TChecagensFiscaisCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, TSQLConnection* Conexao);

    // "Contribuinte do ICMS" checked with no state registration: the user is
    // told it is needed (the box stays checked).
    void ContribuinteICMSClick();
    // A state registration emptied unchecks "Contribuinte do ICMS".
    void InscEstChange();

    // The state registration typed for a customer of MG with 11 characters
    // is completed to 13 with zeros on the left (InscEst rewritten).
    void PCompletaInscEstMG(const QString& Texto);

    // The SUFRAMA field shown only for the free-trade-area states, whenever
    // the main state changes to a non-empty value.
    void EstadoChange();
    // The SUFRAMA field keeps only its digits.
    void edtSUFRAMAChange();
    // 8 or 9 digits, not starting with "00"; nine digits carry a check
    // digit (weights 9 to 2, modulus 11).
    bool FValidaSuframa();

    // "REGIME NORMAL" enables the detail; another regime empties and
    // disables it.
    void cmbRegimeChange();
    // "REGIME NORMAL" asks for a detail.
    bool FValidaRegimeTributario();
    // The combo index shown for a stored regime or detail (nothing chosen
    // for 99 or a null), and the value to store for an index: nothing
    // chosen writes -1, but a stored 99 is kept as it was.
    static int IndiceRegime(int ValorGravado);
    static int ValorRegimeGravar(int Indice, int ValorGravado);

    // The tax characteristics (CADASTROTRIBUTARIO) into the form's list.
    void PCarregaCaracteristicasTributarias();
    const QList<TCodigoDescricao>& CaracteristicasTributarias() const { return caracteristicas_; }

    // One IRRF rate edit (edtAliqIRRFServc, edtAliqIRRFProd): 0 to 100.
    bool FValidaAliquotaIRRF(const QString& Edit);
    // The service rate, then the product rate.
    bool FValidaAliquotasIRRF();

    // The operation types a pre-sale of a customer of that state may take;
    // the edit shows Codigo padded to 3 when the list holds it, else it is
    // emptied when Limpar.
    void PCarregaTPOPrevenda(const QString& Estado, const QString& Codigo, bool Limpar);
    const QList<TCodigoDescricao>& OperacoesPrevenda() const { return operacoes_; }
    // The default pre-sale operation, while its frame is visible: blank
    // only when not mandatory (Obrigatorio and CLIENTE/TPOPADRAOPREVENDA),
    // else one of the list.
    bool FValidaTPOPrevenda(bool Obrigatorio);

    // The second seller, padded to 4, must be an active seller.
    bool FValidaVendedorLandix();

    // Route, sale type and "Retém ISS" enabled when a mode starts; in
    // alteration the sale type only for a user who may change it (worked
    // out when the form is activated).
    void PHabilitaRotaTipoVenda(bool PodeAlterarTipoVenda);

    // Whether CONDPAG has that term; in inclusion and alteration it must
    // not be deactivated either.
    bool FCodPrazoValido(const QString& Codigo);

private:
    bool falha(const QString& Aba, const QString& Controle);

    IVisaoCadClie& visao_;
    TEstadoCadClie& estado_;
    TSQLConnection* conexao_;
    QList<TCodigoDescricao> caracteristicas_;
    QList<TCodigoDescricao> operacoes_;
    bool operacoesAbertas_ = false;
};
