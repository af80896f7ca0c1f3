#include "shell/pesquisa/screens/filtro_gr.h"

#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "shell/pesquisa/pesquisa_descricao.h"
#include "shell/dialogos/screens/botoes_dialogo.h"

#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

QString& CodGrupoFiltro()
{
    static QString v;
    return v;
}

QString& DescGrupoFiltro()
{
    static QString v;
    return v;
}

int& UltimaTeclaGrupo()
{
    static int v = 0;
    return v;
}

QPointer<TFFiltroGr>& TFFiltroGr::Instancia()
{
    static QPointer<TFFiltroGr> f;
    return f;
}

TFFiltroGr::TFFiltroGr(TCustomConnection* Conexao, QWidget* Pai)
    : TFFiltroDescricao(Pai, "GridGrupos", QStringLiteral("CODGRUPO"), CodGrupoFiltro(), DescGrupoFiltro()),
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
    TFFiltroDescricao::closeEvent(Evento);
    // A closed dialog is on its way out: the next search makes a new one.
    if (Instancia() == this)
        Instancia() = nullptr;
}

void TFFiltroGr::Localiza(TCustomConnection* Conexao, QString& Codigo, QString& Descricao)
{
    if (!Instancia())
        Instancia() = new TFFiltroGr(Conexao);
    dialogoModal::executar(*Instancia());
    Codigo = CodGrupoFiltro();
    Descricao = DescGrupoFiltro();
}

void TFFiltroGr::Consulta()
{
    if (!pesquisaDescricao::FGrupos(conexao_, edtPesquisa->text(), *Resultado()))
        TMessageUtil::MostrarInformacao(QStringLiteral("Não existem Grupos cadastrados com essas iniciais"));
    PFocaControle(GridGrupos);
}

void TFFiltroGr::NovaConsulta()
{
    Resultado()->Close();
    PFocaControle(edtPesquisa);
}

void TFFiltroGr::EnterNaPesquisa()
{
    BtConsulta->setFocus();
}

bool TFFiltroGr::FormKeyDown(QKeyEvent* Evento)
{
    UltimaTeclaGrupo() = CodigoTecla(Evento);
    return TFFiltroDescricao::FormKeyDown(Evento);
}
