#pragma once

#include "registers/partners/consultas_metas.h"
#include "registers/partners/meta.h"
#include "registers/partners/metavendedor.h"
#include "registers/partners/visao_cad_com_meta.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

class TCustomConnection;

// The seller the commission-per-goal register works for.
struct TRecordVendedor {
    QString Codigo;
    QString Nome;
};

// A goal of the commission table being edited.
struct TLinhaComissaoMeta {
    int CodMeta = 0;
    QString MetaComis;  // the goal's code, " - " and its maximum value
    double Comissao = 0;
    double ValorMax = 0;
};

// "Cadastro de Comissão por Meta": the commission tables of one seller, each
// a default table or one for a validity month, giving a percentage per goal.
// The mode is a letter: "" none, "I" inclusion, "A" alteration, "E"
// exclusion, "C" consultation, "P" search. Everything runs on the connection
// given (not owned), each save and deletion in one transaction; messages go
// through TMessageUtil.
class TCadComMeta {
public:
    TCadComMeta(IVisaoCadComMeta& Visao, TCustomConnection* Conexao);

    const QString& Modo() const { return modo_; }
    bool Carregada() const { return carregada_; }
    int CodigoCarregado() const { return codCarregado_; }
    const QList<TLinhaComissaoMeta>& Comissoes() const { return comissoes_; }

    // The seller kept and shown, the lists emptied, the goals read.
    void Executa(const TRecordVendedor& Vendedor);
    // After the goals register ran: the goals read again.
    void BtIncluiMetaClick();

    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtPesqClick();
    void BtOkClick();
    void BtCancelClick();
    void BtSairClick();

    // The default box clicked: ticked blanks the month.
    void chbComisPadraoClick();
    // The month typed: the box follows it.
    void MesValidadeChange();
    void MesValidadeExit(int UltimaTecla);
    // The goal code and the lookup follow each other; leaving a code that is
    // no goal empties it; the lookup entered with Enter and no code drops.
    void edtMetaChange();
    void MostraMetaClick();
    void edtMetaExit();
    void MostraMetaEnter(int UltimaTecla);
    void btIncComisClick();
    // Delete on the commission list: the current row removed once confirmed.
    void dbgComissaoExcluir();
    // Enter or double-click on the search grid: that table loaded.
    void dbgMetaVendEscolha();

    // Esc: back from the search page, else Cancelar in a mode, else closed.
    void TeclaEsc();
    // F2, F3, F4, F5, F8 and F9 click their button when enabled; true when
    // the key was one of them.
    bool TeclaFuncao(int Tecla);

    // The checks of the month and the default box, as OK runs them.
    bool FValidaValidadePadrao();
    bool FValidaValidade(bool DoBotaoOk = false);
    bool FValidaPadrao();

private:
    void PHabilitaBotoes();
    void PExecutaOpcao();
    void PLimpaTela();
    bool PGravaComissao();
    void PExcluiComissao();
    int FProximoCodigoComissao();
    void abrirMetas();
    void carregarTabela(int CodigoComissao);
    void mostrarComissoes();
    void mesInvalido();
    bool mesVazio() const;
    bool padraoMarcado() const;
    QDate dataDoMes() const;
    bool modoEm(std::initializer_list<const char16_t*> Modos) const;

    IVisaoCadComMeta& visao_;
    TCustomConnection* conexao_;
    QString codVendedor_;
    QString modo_;
    bool carregada_ = false;
    int codCarregado_ = 0;
    std::optional<TMetavendedor> encontrada_;
    std::vector<TMeta> metas_;
    QList<TLinhaComissaoMeta> comissoes_;
    QList<TTabelaComissaoMeta> pesquisa_;
};
