#pragma once

#include <QString>

// What the product register asks of its window beyond the named controls:
// the window's own geometry and life, the keyboard walk, the open lists,
// the cursor and the beep, clearing every field by its kind, and the
// dialogs and registers it opens. The form implements it over its widgets
// and the real dialogs; engine tests record it.
class IPortaCadProd {
public:
    virtual ~IPortaCadProd() = default;

    // ---- the window

    // Places the window in the middle of the main window's client area, the
    // toolbar and the main panel taken into account (at creation).
    virtual void PosicionarJanela() = 0;
    // The window's width and height in pixels (kept in the ini at close).
    virtual int LarguraJanela() = 0;
    virtual int AlturaJanela() = 0;
    // Closes the window; its close runs the engine's FormClose, which may
    // refuse it.
    virtual void FecharJanela() = 0;
    // While the window exists, the mouse wheel anywhere in the program acts
    // as the Up and Down arrow keys; false gives the wheel back.
    virtual void InstalarRodaComoSetas(bool Sim) = 0;
    // The window is the active child window of the main window.
    virtual bool JanelaAtiva() = 0;
    // Lets the window handle the events waiting for it.
    virtual void ProcessarEventos() = 0;
    // The hourglass cursor on / the default cursor back.
    virtual void CursorEspera(bool Sim) = 0;
    // A short beep.
    virtual void Bipe() = 0;
    // How long the application keeps a hint up, in milliseconds (0: the
    // application's default).
    virtual void DefinirPausaDica(int Milissegundos) = 0;

    // The ST segment panel moved into the segment panel, aligned to its top
    // (substitution kept per state).
    virtual void MoverSegmentoST() = 0;

    // ---- fields by their kind

    // Clears every field of the form: edits, masked edits and memos
    // emptied, check boxes unchecked except chkEscalaRelevante and
    // chkSemGtin, lookup combos without key, number edits 0, combo boxes
    // without choice.
    virtual void LimparCampos() = 0;

    // ---- the keyboard walk

    // The focus to the next / previous control in the tab order.
    virtual void FocarProximo() = 0;
    virtual void FocarAnterior() = 0;
    // The focused control is a grid / a check-list box.
    virtual bool FocoEmGrade() = 0;
    virtual bool FocoEmListaMarcavel() = 0;
    // The drop-down list of the form that is open now (its control name,
    // e.g. "MostraLocalizacao"), or empty when none is.
    virtual QString ListaAberta() = 0;
    // Closes that drop-down list without choosing.
    virtual void FecharLista(const QString& Controle) = 0;

    // ---- dialogs and registers

    // "Buscar Dados do Produto Indicado" (TFBuscaProduto) modally: the code
    // chosen, empty when none.
    virtual QString BuscarDadosProduto() = 0;
    // "Pesquisa de Produtos" (TFPesqProduto), created once, its three option
    // flags set, modally: the code chosen (as the dialog gives it).
    virtual QString PesquisarProduto() = 0;
    // "Configuração de Pesquisa" (TFConfPesq), created once, modally; then
    // the form's search result set is closed and its columns rebuilt.
    virtual void ConfigurarPesquisa() = 0;
    // "Seleção de Produtos" (TFProProdu), created once, non-modal, with its
    // tag: 1 selection, 0 listing. A code picked there goes to the engine's
    // CodigoPendente and shows the next time the window is shown.
    virtual void AbrirSelecaoProdutos(int Tag) = 0;
    // Closes the selection screen when it is open (the window's close).
    virtual void FecharSelecaoProdutos() = 0;
    // "Configurações de Produto" (TFConfProd), created once, modally.
    virtual void AbrirConfiguracaoProduto() = 0;
    // "Mensagens Tributárias" (TFCdMenTb), created once, non-modal.
    virtual void AbrirMensagensTributarias() = 0;
};
