/*
 * Lets the user look up a supplier and hands the chosen code and name back to the caller.
 * Pesquisar creates or reuses the single instance and runs it modally. PMontaPesquisa prepares the
 * base query and the columns, Pesquisa turns the fields into a paged query, and closeEvent writes
 * ResultadoPesqFornece(). UltimaTecla is the signal they share: VK_RETURN at closing time means a
 * choice, and another value empties the result. A search needs base_, so the constructor builds it
 * before it returns.
 */
#include "shell/pesquisa/screens/pesq_fornece.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/radio_group.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "shell/pesquisa/paginador_pesquisa.h"
#include "shell/pesquisa/pesquisa_fornecedor.h"
#include "shell/dialogos/screens/botoes_dialogo.h"
#include "shell/pesquisa/screens/conf_pesq.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Titles for the built-in column layout. A field outside these four gets an empty title.
QString tituloColunaFornece(const QString& Campo)
{
    if (Campo == QLatin1String("NOME"))
        return QStringLiteral("Nome");
    if (Campo == QLatin1String("NOMEFANTASIA"))
        return QStringLiteral("Nome Fantasia");
    if (Campo == QLatin1String("CODFORNEC"))
        return QStringLiteral("Código");
    if (Campo == QLatin1String("CGCCPF"))
        return QStringLiteral("CGC/CPF");
    return {};
}

}  // namespace

// A QPointer turns null by itself when Qt deletes the dialog together with its parent, so
// Pesquisar never reuses a dead object.
QPointer<TFPesqFornece>& TFPesqFornece::Instancia()
{
    static QPointer<TFPesqFornece> f;
    return f;
}

void TFPesqFornece::Pesquisar(QWidget* Pai, bool PermiteMaximizar)
{
    if (!Instancia())
        Instancia() = new TFPesqFornece(Pai);
    // Qt hides a window whose flags change, so this has to come before the modal run that shows
    // it.
    Instancia()->setWindowFlag(Qt::WindowMaximizeButtonHint, PermiteMaximizar);
    dialogoModal::executar(*Instancia());
}

TFPesqFornece::TFPesqFornece(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FPesqFornece"));
    setWindowTitle(QStringLiteral("Pesquisa de Fornecedores"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(700, 420);
    cds_ = new TClientDataSet(this);
    // cds_ is a child of the dialog, while paginador_ is a member. Members are destroyed before
    // QObject deletes the children, so the pager goes before the data set it was given.
    paginador_ = std::make_unique<TPaginadorPesquisa>(ConexaoPrincipal(), cds_, pesqFornece::kTamanhoPagina);

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    edtPesquisa = new QLineEdit(this);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    TFuncoesTela::ManterMaiusculas(edtPesquisa);
    cbCampo = new QComboBox(this);
    cbCampo->setObjectName(QStringLiteral("cbCampo"));
    // FConsulta receives the index, not the text: 0 is the name, 1 the trade name and 2 the
    // CPF/CNPJ. Reordering these items changes what is searched.
    cbCampo->addItems({QStringLiteral("Nome Fornecedor"), QStringLiteral("Nome Fantasia"), QStringLiteral("CPF/CNPJ Fornecedor")});
    cbCampo->setCurrentIndex(0);
    rgTipoFiltro = new TRadioGroup(QStringLiteral("Tipo de filtro"), {QStringLiteral("&Iniciado por"), QStringLiteral("&Contendo")}, 2, this);
    rgTipoFiltro->setObjectName(QStringLiteral("rgTipoFiltro"));
    // An installation whose clerks rather search inside the names starts
    // with "Contendo" ("FiltroContendo=S" in the screens' settings file).
    const TIniFile ini(plataforma::arquivoNaPasta(QStringLiteral("Quenvar.ini")));
    const bool contendo = ini.ReadString(QStringLiteral("FPesqFornece"), QStringLiteral("FiltroContendo")) == QLatin1String("S");
    rgTipoFiltro->SetItemIndex(contendo ? 1 : 0);
    topo->addWidget(edtPesquisa, 1);
    topo->addWidget(cbCampo);
    topo->addWidget(rgTipoFiltro);
    principal->addLayout(topo);

    DbGridFornece = new TGradePesquisa(this);
    DbGridFornece->setObjectName(QStringLiteral("DbGridFornece"));
    DbGridFornece->DefinirDataSet(cds_);
    DbGridFornece->installEventFilter(this);
    DbGridFornece->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupGrid = new QMenu(this);
    PopupGrid->setObjectName(QStringLiteral("PopupGrid"));
    PopupGrid->addAction(QStringLiteral("Configurar Pesquisa"), this, [this] { ConfigurarPesquisa(); });
    connect(DbGridFornece, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupGrid->popup(DbGridFornece->viewport()->mapToGlobal(p)); });
    connect(DbGridFornece, &QAbstractItemView::doubleClicked, this, [this] { Escolher(); });
    paginador_->CarregarAoChegarAoFim(this);
    principal->addWidget(DbGridFornece, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtPesquisar = PNovoBotaoLinha(this, botoes, "BtPesquisar", QStringLiteral("&Pesquisar"));
    BtLimpar = PNovoBotaoLinha(this, botoes, "BtLimpar", QStringLiteral("&Limpar"));
    BtSair = PNovoBotaoLinha(this, botoes, "BtSair", QStringLiteral("&Sair"));
    principal->addLayout(botoes);
    connect(BtPesquisar, &QPushButton::clicked, this, [this] { Pesquisa(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { Limpar(); });
    connect(BtSair, &QPushButton::clicked, this, [this] {
        // A leftover VK_RETURN would make closeEvent hand back the current row; leaving by this
        // button has to give an empty result.
        UltimaTecla = 0;
        close();
    });
    PMontaPesquisa();
}

TFPesqFornece::~TFPesqFornece()
{
    // Covers a destruction without closeEvent, such as the parent's. The comparison keeps a newer
    // dialog's entry from being cleared by an older one.
    if (Instancia() == this)
        Instancia() = nullptr;
}

// Keeps the query text in base_ for later searches and gives the grid the columns of that same
// query, so the two stay in step. Runs in the constructor and again after the configuration
// screen.
void TFPesqFornece::PMontaPesquisa()
{
    const TConfiguracaoColunas conf = FLeConfiguracaoColunas(ConexaoPrincipal(), QStringLiteral("COMBOFORNECE"));
    const auto base = pesqFornece::FBase(ConexaoPrincipal(), conf.Campos);
    base_ = base.Texto;
    QList<TColunaGrade> colunas;
    for (const QString& c : base.Colunas) {
        TColunaGrade g;
        g.Campo = c;
        // With a configured layout the title is left empty here; otherwise CODFORNEC, for example,
        // becomes "Código".
        g.Titulo = base.Configurada ? QString() : tituloColunaFornece(c);
        colunas << g;
    }
    DbGridFornece->DefinirColunas(colunas);
}

bool TFPesqFornece::ResultadoAberto() const
{
    return cds_->Active();
}

void TFPesqFornece::Pesquisa()
{
    // The Enter that started this search must not count as a choice if the window is closed next.
    UltimaTecla = 0;
    paginador_->Abrir(pesqFornece::FConsulta(base_, cbCampo->currentIndex(), rgTipoFiltro->ItemIndex() == 1,
                                                    edtPesquisa->text()));
    if (cds_->IsEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existem fornecedores cadastrados com essas iniciais."));
        edtPesquisa->clear();
        PFocaControle(edtPesquisa);
        return;
    }
    PFocaControle(DbGridFornece);
}

void TFPesqFornece::Limpar()
{
    paginador_->Fechar();
    edtPesquisa->clear();
    PFocaControle(edtPesquisa);
}

// Gives an empty string both for a missing field and for a result without rows, so callers have
// one case to test.
QString TFPesqFornece::campoAtual(const QString& Campo) const
{
    TCampoMemoria* c = cds_->FindField(Campo);
    return c && !cds_->IsEmpty() ? c->AsString() : QString();
}

void TFPesqFornece::Escolher()
{
    if (!ResultadoAberto() || campoAtual(QStringLiteral("CODFORNEC")).isEmpty())
        return;
    // closeEvent does the copying; the key has to be set before close(), or the result would be
    // emptied.
    UltimaTecla = VK_RETURN;
    close();
}

void TFPesqFornece::ConfigurarPesquisa()
{
    const QString usuario = ValoresLogin().UsuarioLogado;
    if (usuario != QLatin1String("MESTRE") && usuario != QLatin1String("ADMIN")
        && !FUsuarioGerente(ConexaoPrincipal(), usuario)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Você não tem acesso a configuração dos campos de pesquisa."));
        return;
    }
    TabelaPesquisa() = QStringLiteral("COMBOFORNECE");
    TFConfPesq::Exibe();
    // The listed rows belong to the old columns, so they are closed before PMontaPesquisa replaces
    // base_ and the grid's layout.
    paginador_->Fechar();
    PMontaPesquisa();
}

// Enter searches from the text or the filter type, and chooses from the grid. Elsewhere a focused
// button gets it first, then the base class.
bool TFPesqFornece::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == edtPesquisa || rgTipoFiltro->isAncestorOf(foco)) {
        Tecla = 0;
        Pesquisa();
        return true;
    }
    if (foco == DbGridFornece) {
        Tecla = 0;
        UltimaTecla = VK_RETURN;
        close();
        return true;
    }
    if (PEnterPressionaBotao(foco, Tecla))
        return true;
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFPesqFornece::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Typed text or an open result means there is something to clear before leaving.
    PEscLimpaOuFecha(this, !edtPesquisa->text().isEmpty() || ResultadoAberto(), [this] { Limpar(); });
    return true;
}

bool TFPesqFornece::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Entering the grid forgets the last key.
    if (Objeto == DbGridFornece && Evento->type() == QEvent::FocusIn)
        UltimaTecla = 0;
    return TFrmBasico::eventFilter(Objeto, Evento);
}

void TFPesqFornece::closeEvent(QCloseEvent* Evento)
{
    auto& r = ResultadoPesqFornece();
    if (UltimaTecla == VK_RETURN) {
        if (!ResultadoAberto() || cds_->IsEmpty()) {
            // The close is refused and the dialog stays open. Without this reset, a later close by
            // other means would still be taken for a choice and refused again.
            UltimaTecla = 0;
            TMessageUtil::MostrarAlerta(QStringLiteral("Nenhum fornecedor foi selecionado!"), nullptr, QStringLiteral("Atenção! "));
            Evento->ignore();
            return;
        }
        // The fields are read before Fechar, while the row is still there.
        r.CodFornecPesq = campoAtual(QStringLiteral("CODFORNEC"));
        r.NomeFornecPesq = campoAtual(QStringLiteral("NOME"));
    } else {
        r = {};
    }
    paginador_->Fechar();
    // WA_DeleteOnClose deletes the dialog later, from the event loop. Until then the QPointer
    // would still be set, and a new Pesquisar would reuse the dialog that is going away.
    if (Instancia() == this)
        Instancia() = nullptr;
    TFrmBasico::closeEvent(Evento);
}
