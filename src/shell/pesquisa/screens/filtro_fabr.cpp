/*
 * Finds manufacturers by the start of their description and returns the code and name of the row
 * that is current when the dialog closes. Localiza points the dialog held in Instancia() at a
 * local answer, runs it modally and copies the answer out. Pesquisar fills the grid, and Limpar
 * goes back to an empty search.
 */
#include "shell/pesquisa/screens/filtro_fabr.h"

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

// Returned by reference so that callers can replace it; as a QPointer it also turns null when the
// dialog is destroyed.
QPointer<TFFiltroFabr>& TFFiltroFabr::Instancia()
{
    static QPointer<TFFiltroFabr> f;
    return f;
}

void TFFiltroFabr::Localiza(QString& Codigo, QString& Descricao)
{
    // The answer is this call's own, as the group search's.
    TRespostaFiltro resposta;
    if (!Instancia()) {
        Instancia() = new TFFiltroFabr(resposta);
        PCentralizaForm(Instancia());
    } else {
        Instancia()->ResponderEm(&resposta);
    }
    // A separate pointer is needed because closeEvent clears Instancia() during the modal run.
    QPointer<TFFiltroFabr> f = Instancia();
    dialogoModal::executar(*f);
    // resposta dies with this call, so a dialog that outlives it must stop pointing there.
    if (f)
        f->ResponderEm(nullptr);
    Codigo = resposta.Codigo;
    Descricao = resposta.Descricao;
}

TFFiltroFabr::TFFiltroFabr(TRespostaFiltro& Resposta, QWidget* Pai)
    : TFFiltroDescricao(Pai, "GridFabricantes", QStringLiteral("CODFABRIC"), Resposta)
{
    setObjectName(QStringLiteral("FFiltroFabr"));
    setWindowTitle(QStringLiteral("Localiza Fabricante"));
    edtPesquisa->setMaxLength(30);
    GridFabricantes = grade_;
    BtPesquisar = PNovoBotaoLinha(this, botoes_, "BtPesquisar", QStringLiteral("&Pesquisar"));
    BtLimpar = PNovoBotaoLinha(this, botoes_, "BtLimpar", QStringLiteral("&Limpar"));
    BtSair = PNovoBotaoLinha(this, botoes_, "BtSair", QStringLiteral("&Sair"));
    connect(BtPesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { Limpar(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { close(); });
}

TFFiltroFabr::~TFFiltroFabr()
{
    // The comparison keeps an old dialog's destruction from clearing a newer one.
    if (Instancia() == this)
        Instancia() = nullptr;
}

void TFFiltroFabr::closeEvent(QCloseEvent* Evento)
{
    TFFiltroDescricao::closeEvent(Evento);
    // A closed dialog is on its way out: the next search makes a new one.
    if (Instancia() == this)
        Instancia() = nullptr;
}

void TFFiltroFabr::Pesquisar()
{
    UltimaTecla = 0;
    if (!pesquisaDescricao::FFabricantes(ConexaoPrincipal(), edtPesquisa->text(), *Resultado())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existem fabricantes cadastrados com essas iniciais!"));
        Limpar();
        return;
    }
    // With the focus in the grid, the next Enter closes the dialog with the current row as the
    // answer.
    PFocaControle(GridFabricantes);
}

void TFFiltroFabr::Limpar()
{
    Resultado()->Close();
    edtPesquisa->clear();
    PFocaControle(edtPesquisa);
}

void TFFiltroFabr::EnterNaPesquisa()
{
    BtPesquisar->click();
}
