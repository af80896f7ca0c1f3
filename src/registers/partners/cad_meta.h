#pragma once

#include "registers/partners/meta.h"
#include "registers/partners/visao_cad_meta.h"

#include <QString>
#include <vector>

class TCustomConnection;

// "Cadastro de Metas": the goals the sellers' commission tables refer to, a
// code given by the screen and a maximum value that no other goal has. The
// mode is a letter: "" none, "I" inclusion, "A" alteration, "E" exclusion,
// "C" consultation, "P" search. Everything runs on the connection given
// (not owned); messages go through TMessageUtil.
class TCadMeta {
public:
    TCadMeta(IVisaoCadMeta& Visao, TCustomConnection* Conexao);

    const QString& Modo() const { return modo_; }
    bool Escolhida() const { return escolhida_; }

    // The goal list opened, the screen cleared.
    void Executa();

    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtPesqClick();
    void BtOkClick();
    void BtCancelClick();
    void BtSairClick();
    // One row on in the list (past the end: the first), one row back (before
    // the beginning: the last).
    void BtProxClick();
    void BtAntClick();
    // Leaving a field with Enter (UltimaTecla 13) runs its check.
    void CodMetaExit(int UltimaTecla);
    void ValorMaximoExit(int UltimaTecla);
    // Double-click or Enter on the grid: its row into the fields, the grid
    // hidden.
    void GradeEscolha();
    // Esc: the grid hidden, else Cancelar in a mode, else the dialog closed.
    void TeclaEsc();
    // F2, F3, F4, F5 and F8 click their button when enabled; true when the
    // key was one of them.
    bool TeclaFuncao(int Tecla);

private:
    void PHabilitaBotoes();
    void PExecutaOpcao();
    void PLimpaTela();
    void PProximoCodigo();
    bool FCarregaMeta();
    void PExcluiMeta();
    void PGravaMeta();
    void abrirLista();
    void posicionar(int Linha);
    void codigoInvalido();
    int codigo() const;

    IVisaoCadMeta& visao_;
    TCustomConnection* conexao_;
    QString modo_;
    bool escolhida_ = false;
    std::vector<TMeta> metas_;
    int atual_ = -1;
    bool inicio_ = true;
    bool fim_ = true;
};
