#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <functional>
#include <memory>

class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TSQLConnection;
class TTroca_cab;

// The customer register opened for an inclusion; once a customer is saved
// there, its code is handed to AoIncluir.
struct TCadastroClienteTrocas : FuncaoRegistrada<void(std::function<void(const QString& CodCliente)> AoIncluir)> {};

// The exchange entry form's start-up, modes, buttons, keys, resets and closing.
class TModosLancamentoTrocas {
public:
    explicit TModosLancamentoTrocas(TMotorLancamentoTrocas& Motor);
    ~TModosLancamentoTrocas();

    // --- called by the other topics
    // Back to no mode: everything cleared and the buttons as the access
    // level allows.
    void PEstadoInicial();
    void PHabilitaBotoes(bool Sim);
    void PHabilitaCampos(bool Sim);
    // Status panel 1 for the mode button of that tag.
    void PMensagemStatus(int Tag);
    void PLimpaSemOrigem();
    // False when the clerk keeps the item without origin under alteration.
    bool FDescartaItemEmAlteracao();
    void PAtualizaTotalTroca();
    void PExecutaOperacao();

    // --- the form's events
    // Creation: the user, the settings' captions of the order-type boxes;
    // raises "Não foi possível abrir a rotina de Troca!". Then the reset.
    void FormCreate();
    // The tables, the settings and the reasons the screen needs.
    void FormShow();
    // The mode of a button's tag: 1 "I", 2 "A", 3 "E", 4 "C", 5 "L", 6 "P".
    static QString FRetornaOperacao(int Tag);
    // One of the six mode buttons, by its tag.
    void btnIncluirClick(int Tag);
    void btnCancelarClick();
    void btnSairClick();
    void btnConfigTrocaClick();
    void btnMotivosTrocaClick();
    void btnCadClientesClick();
    // The customer the register included: the credit customer, checked as
    // on leaving its code with Enter.
    void ClienteIncluido(const QString& CodCliente);
    void btnConsClientesClick();
    // The video of the screen, its address read on the main window's
    // connection.
    void btnVideoTreiClick(TSQLConnection* Principal);
    // Leaving the exchange date; false when the date was refused.
    bool edtDtTrocaExit();
    bool FValidaDataTroca();
    // The keys the form sees first (codes as the base form records them);
    // true when the key was used up.
    bool FormKeyDown(int Tecla);
    void FormKeyUp();
    // The exchange grid changed: labels, the date field, the pop-up menu.
    void dtsTrocasDataChange();

    // Whether the operation type may be used by exchanges: active, of kind
    // "A", no cost, no commission, the sales-return flag given, and moving
    // stock unless the exchange itself moves it. Raises "Não foi possível
    // abrir a rotina de troca.".
    bool FValidaTipoOperacao(const QString& CodOper, const QString& DevVenda);
    // Whether a reason is registered; tells the user how to register one
    // when none is.
    bool FExistemMotivos();
    // The caption the settings give the box of type 55 ("55 - DAV", "55 -
    // Pré-venda"); empty: the box keeps its own.
    const QString& LegendaTipo55() const { return legendaTipo55_; }

private:
    void PAplicaNivelAcesso();
    void PLimpaCampos();
    void PLimpaComOrigem();
    void PRestauraOpcoesTela();
    void abrirMotivos();
    void bloquear();
    bool configuracoesValidas();
    bool usuarioMestre() const;

    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
    QString legendaTipo55_;
    // Tells the register's late answer whether the screen is still there.
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};
