#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the operation-type register asks of its window beyond the named
// controls: the user's level on it, the status bar, the release password,
// the search grid's rows, the lookup lists, the beep, the focus walk,
// closing, and the dialogs and registers it opens. The form implements it;
// engine tests record it.
class IPortaCadTipoOP {
public:
    virtual ~IPortaCadTipoOP() = default;

    // The logged user's level on this window ("0" ... "3"), as FNivelAcesso
    // answers for the active child window.
    virtual QString NivelAcesso() = 0;
    // The first panel of the status bar: the mode's word, or empty.
    virtual void DefinirStatus(const QString& Texto) = 0;
    // The release-password dialog (TFSenhaAlcada), modal; true when the
    // release was granted.
    virtual bool SenhaLiberacao() = 0;

    // The search grid's rows, one text per column of colunasGradePesquisa,
    // in the order given (by NOP); the grid's current row goes to the first.
    virtual void PreencherGradePesquisa(const QList<QStringList>& Linhas) = 0;
    // The code of the grid's current row; empty without rows.
    virtual QString CodigoGradePesquisa() = 0;
    // The entries of a lookup list (MostraBanco, MostraAgencia, MostraConta),
    // in order; the engine selects them by index through the view.
    virtual void DefinirListaBusca(const QString& Controle, const QStringList& Itens) = 0;
    // The lookup list that is dropped down now (its control name), or empty.
    virtual QString ListaAberta() = 0;
    // Drops a lookup's list down.
    virtual void AbrirListaBusca(const QString& Controle) = 0;

    // The accounting panels of the tabs "Lanc. Contábeis" and "SPED": the
    // line edits of the entry templates and their lookups enabled or not,
    // shown or not, emptied; both panels redrawn from their topics (after a
    // type was shown, cleared or cancelled).
    virtual void PCamposEnabledLAnc(bool Sim) = 0;
    virtual void PCamposVisiveisLanc(bool Sim) = 0;
    virtual void PLimpaLancamentos() = 0;
    virtual void AtualizarPaineisContabeis() = 0;

    // A short beep.
    virtual void Bipe() = 0;
    // The focus to the next / previous control in the tab order.
    virtual void FocarProximo() = 0;
    virtual void FocarAnterior() = 0;
    // Lets the window handle the events waiting for it.
    virtual void ProcessarEventos() = 0;
    // Closes the window (without asking).
    virtual void FecharJanela() = 0;

    // The operation types' listing (destination dialog, then the report).
    virtual void ImprimirListagem() = 0;
    // The CFOP register, the accounting-history register and the entry CFOP
    // choices per product type of the type on screen.
    virtual void AbrirCadastroCfop() = 0;
    virtual void AbrirCadastroHistorico() = 0;
    virtual void AbrirConversoesCfop() = 0;
    // The training video of the screen, by its stored screen name.
    virtual void AbrirVideoTreinamento(const QString& NomeTela) = 0;

    // The most characters an edit takes.
    virtual void DefinirTamanhoMaximo(const QString& Controle, int Tamanho) = 0;
    // The screen's usage record, started with its caption.
    virtual void PRegistraUsoTela() = 0;
    // The checks of OK that the accounting panels own: the branch of the
    // entry template being typed, and the single account of the tab "SPED";
    // false after the panel told the user why.
    virtual bool ValidaEmpresa() = 0;
    virtual bool ValidaContaUnica() = 0;
};

// The search grid's columns in order: the CDOPERC column shown and its
// caption (UTF-8; the column name where it has none).
struct TColunaGradeTipoOP {
    const char* Coluna;
    const char* Titulo;
};
inline constexpr TColunaGradeTipoOP colunasGradePesquisa[] = {
    {"CODOPER", "Código"},
    {"NOP", "Nat. Imprimir"},
    {"DESCRICAO", "Descrição"},
    {"COMISSAO", "Comissão"},
    {"MAPAVENDA", "MAPAVENDA"},
    {"GERAREC", "Gera Receber"},
    {"ICMS", "ICMS"},
    {"IPI", "IPI"},
    {"BASEICM", "Altera Base ICMS"},
    {"ATUALEST", "Atualiza Estoque"},
    {"GERACTB", "Gera Contabilidade"},
    {"GERALIVROS", "Gera Livros Fiscais"},
    {"TPOPERACAO", "Tipo de Operação"},
    {"GERAPAGAR", "Gera Contas Pagar"},
    {"BAIXAORC", "Baixa Ordem de Compras"},
    {"DEVVENDA", "DEVVENDA"},
    {"DEVCMP", "DEVCMP"},
    {"INTBAN", "INTBAN"},
    {"INTCXA", "INTCXA"},
    {"INTPREDATA", "INTPREDATA"},
    {"EMITECHEQUE", "EMITECHEQUE"},
    {"CODBANCO", "CODBANCO"},
    {"CODAGEN", "CODAGEN"},
    {"CONTA", "CONTA"},
};

