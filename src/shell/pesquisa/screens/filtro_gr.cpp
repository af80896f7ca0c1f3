/*
 * Finds product groups by the start of their description and returns the code and description of
 * the row that is current at closing. Localiza runs the dialog held in Instancia() with an answer
 * local to the call, which the base class fills in closeEvent. Consulta loads the grid through
 * conexao_, and NovaConsulta drops the result for another try.
 */
#include "shell/pesquisa/screens/filtro_gr.h"

#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "shell/pesquisa/pesquisa_descricao.h"
#include "shell/dialogos/screens/botoes_dialogo.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

QPointer<TFFiltroGr>& TFFiltroGr::Instancia()
{
    static QPointer<TFFiltroGr> f;
    return f;
}

TFFiltroGr::TFFiltroGr(TRespostaFiltro& Resposta, TCustomConnection* Conexao, QWidget* Pai)
    : TFFiltroDescricao(Pai, "GridGrupos", QStringLiteral("CODGRUPO"), Resposta),
      conexao_(Conexao ? Conexao : ConexaoPrincipal())
{
    setObjectName(QStringLiteral("FFiltroGr"));
    setWindowTitle(QStringLiteral("Localiza Grupo"));
    GridGrupos = grade_;
    BtConsulta = PNovoBotaoLinha(this, botoes_, "BtConsulta", QStringLiteral("&Consulta"));
    BtNovaConsulta = PNovoBotaoLinha(this, botoes_, "BtNovaConsulta", QStringLiteral("&Nova Consulta"));
    BtSair = PNovoBotaoLinha(this, botoes_, "BtSair", QStringLiteral("&Sair"));
    connect(BtConsulta, &QPushButton::clicked, this, [this] { Consulta(); });
    connect(BtNovaConsulta, &QPushButton::clicked, this, [this] { NovaConsulta(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { close(); });
}

TFFiltroGr::~TFFiltroGr()
{
    if (Instancia() == this)
        Instancia() = nullptr;
}

void TFFiltroGr::closeEvent(QCloseEvent* Evento)
{
    // The base class goes first: it writes the answer and closes the data set.
    TFFiltroDescricao::closeEvent(Evento);
    // A closed dialog is on its way out: the next search makes a new one.
    if (Instancia() == this)
        Instancia() = nullptr;
}

void TFFiltroGr::Localiza(TCustomConnection* Conexao, QString& Codigo, QString& Descricao)
{
    // The answer is this call's own; a dialog still open from an earlier call
    // writes here and is let go of it before the answer is handed back.
    TRespostaFiltro resposta;
    // Conexao counts only when a dialog is created; one that is still open keeps the connection it
    // was made with.
    if (!Instancia())
        Instancia() = new TFFiltroGr(resposta, Conexao);
    else
        Instancia()->ResponderEm(&resposta);
    // Kept apart from Instancia(), which closeEvent clears before executar returns.
    QPointer<TFFiltroGr> f = Instancia();
    dialogoModal::executar(*f);
    if (f)
        f->ResponderEm(nullptr);
    Codigo = resposta.Codigo;
    Descricao = resposta.Descricao;
}

void TFFiltroGr::Consulta()
{
    if (!pesquisaDescricao::FGrupos(conexao_, edtPesquisa->text(), *Resultado()))
        TMessageUtil::MostrarInformacao(QStringLiteral("Não existem Grupos cadastrados com essas iniciais"));
    PFocaControle(GridGrupos);
}

void TFFiltroGr::NovaConsulta()
{
    // Closing the result also withdraws the answer: leaving the dialog now returns no group. The
    // typed text stays for editing.
    Resultado()->Close();
    PFocaControle(edtPesquisa);
}

void TFFiltroGr::EnterNaPesquisa()
{
    // Enter only moves to the button; a second Enter presses it and runs the query.
    BtConsulta->setFocus();
}
