#pragma once

#include "registers/products/rotinas_modos_cad_prod.h"

#include <QString>

class IPortaCadProd;
class TPesquisaCadProd;
struct TContextoCadProd;

// The product register's frame without the window: creation and showing
// (what is not layout), the idle state with the buttons by the user's level
// and the offline lock, entering each mode, clearing, abandoning an
// operation, the command buttons, copying a product, closing, and the
// service predicates the other topics call. Only this class (with the keys
// and the search, which it serves) writes the mode fields of the shared
// state. Messages and questions go through TMessageUtil.
class TModosCadProd {
public:
    TModosCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta, IRotinasModosCadProd& Rotinas);
    ~TModosCadProd();
    // The search topic, whose shown state the showing and the copy reach.
    void DefinirPesquisa(TPesquisaCadProd& Pesquisa) { pesquisa_ = &Pesquisa; }

    // The window's life. FormClose answers false when the user keeps the
    // operation going (the close is refused).
    void FormCreate();
    void FormShow();
    bool FormClose();

    // Back to idle: the mode, the buttons by level, the fields closed, the
    // offline lock.
    void HabilitaOpcao();
    // Enters the mode held in Opcao.
    void PExecutaOpcao();
    // Alteration and deletion of the product on screen by level, the offline
    // lock and the branch that owns the code.
    void PTestaPermissao();
    // Every field and the per-record state cleared.
    void PCamposLimpa();
    // Abandons the operation: back to idle, the pending sale units of this
    // form deleted.
    void PCancelaOperacao();
    // The command buttons shown / hidden together.
    void POpVisiveis();
    void POpNaoVisiveis();

    // The buttons.
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtCancelarClick();
    void BtSairClick();
    void BtRepetirClick();
    void BtConfigClick();
    void BtIncluiMenTb1Click();
    void SbVoltarClick();
    void cbxPropagarClick();

    // The service predicates.
    // PARANF.USASTNASAIDAPORUF is "S" (read at every call; the ST segment
    // panel moves into the segment panel).
    bool FUsaSTNaSaidaPorUF();
    void PHabilitaLocalEstoque();
    void PHabilitaAliquotaFCP();
    void PHabilitaPrecos();
    void PVerificaProdutoBaixarSped();
    // A one-row CSOSN list of that code as default, unless the product has
    // one already.
    void PCsosnPadraoInclusao(const QString& CodCsosn);
    // The product's tax-profile links deleted.
    void PApagaPerfilImpostoProduto();

    // The logged user's level on this window ("0" ... "3").
    QString NivelAcesso() const;
    // The offline integration lock of a client workstation: true when
    // offline is in use, this is not the server and PARACAD.CODEMPRESAPROD
    // is neither "S" nor "E".
    bool BloqueioOffline();
    // The stock is kept by location (CONTESTOQUELOCAL 1).
    bool EstoquePorLocal();
    // The stored ordering index of the selection screen (ini "Ordenar").
    int Ordenar() const { return ordenar_; }
    void DefinirOrdenar(int Indice) { ordenar_ = Indice; }

private:
    void entrarInclusao();
    void entrarAlteracao();
    void entrarExclusao();
    void entrarConsulta();
    void excluirUnidadesPendentes();
    bool perguntarAbandono();
    void lerModoCodigoProduto();
    void lerPortaria790();
    void lerDireitosAgrupamento();
    void lerPermissaoAbaPrecos();
    void lerPortaria();
    void lerOrdenar();
    void gravarIni();
    QString paracad(const QString& Coluna);
    QString parafat(const QString& Coluna);

    TContextoCadProd& ctx_;
    IPortaCadProd& porta_;
    IRotinasModosCadProd& rotinas_;
    TPesquisaCadProd* pesquisa_ = nullptr;
    int ordenar_ = 0;
    bool criado_ = false;
};
