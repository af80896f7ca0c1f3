#include "registers/ecommerce/screens/frm_dados_ecomerce.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFrmDadosEComInformacoesGrades =
    u"- As grades compostas cujo tipo de divisão equivale ao \"tamanho\" passam a ser SKUs do produto; as que "
    "equivalem à \"cor\" dão origem a novos produtos na loja.\n"
    "- A grade comum dá origem a um novo produto ou a um novo tamanho (SKU) do produto, conforme o que for "
    "escolhido em \"A grade comum do produto equivale a\".\n"
    "- As descrições geradas são a descrição do produto seguida da descrição da grade.\n"
    "- Os códigos na loja começam com o código do produto (6 caracteres), seguido do código da grade da cor: "
    "4 dígitos para a grade comum, 2 para a grade composta."_s;

const QString kFrmDadosEComInformacoesGerais =
    u"O web service da loja exige que todos estes campos sejam preenchidos. Enquanto um valor ainda não for "
    "conhecido, pode ser informado zero, a ser corrigido na loja assim que o produto for sincronizado."_s;

QTableWidget* frmDadosEComGrade(const QStringList& Titulos, const QList<int>& Larguras, QWidget* Dono)
{
    auto* g = new QTableWidget(0, static_cast<int>(Titulos.size()), Dono);
    g->setHorizontalHeaderLabels(Titulos);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                       | QAbstractItemView::AnyKeyPressed);
    for (int i = 0; i < Larguras.size(); ++i)
        g->setColumnWidth(i, Larguras.at(i));
    g->horizontalHeader()->setStretchLastSection(false);
    return g;
}

}  // namespace

TFrmDadosEComerce::TFrmDadosEComerce(QWidget* Pai, TSQLConnection* Conexao)
    : TFrmBasico(Pai), TVisaoPorControles<IVisaoDadosEComerce>(controles_, *this)
{
    setObjectName(u"FrmDadosEComerce"_s);
    setWindowTitle(QString::fromUtf16(TDadosEComerceTela::Titulo));
    setModal(true);
    // Single border: the window keeps its size.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    montarTela();
    motor_ = std::make_unique<TDadosEComerceTela>(*this, Conexao);

    connect(static_cast<QPushButton*>(controles_.Controle(u"BtOk"_s)), &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->BtOkClick(); }); });
    connect(static_cast<QPushButton*>(controles_.Controle(u"BtSair"_s)), &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->BtSairClick(); }); });
    connect(acima_, &QToolButton::clicked, this, [this] { protegido([this] { motor_->OrdenadorClick(true); }); });
    connect(abaixo_, &QToolButton::clicked, this, [this] { protegido([this] { motor_->OrdenadorClick(false); }); });
    connect(grades_, &QTableWidget::currentCellChanged, this,
            [this](int Linha, int Coluna) { motor_->StringGrid1SelectCell(Coluna, Linha); });
    connect(grades_, &QTableWidget::cellDoubleClicked, this,
            [this](int Linha, int Coluna) { protegido([=, this] { motor_->StringGrid1DblClick(Coluna, Linha); }); });
}

TFrmDadosEComerce::~TFrmDadosEComerce() = default;

void TFrmDadosEComerce::MostraDadosEComerce(QWidget* ProdutoForm, const QString& CodProd, TSQLConnection* Conexao)
{
    TFrmDadosEComerce tela(ProdutoForm, Conexao);
    tela.motor_->Preparar(CodProd);
    tela.motor_->MostraDadosProduto();
    dialogoModal::executar(tela);
}

void TFrmDadosEComerce::montarTela()
{
    const auto registra = [this](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles_.Registrar(W);
        return W;
    };
    const auto campo = [&](const QString& Nome, QWidget* Dono, int Maximo, int Largura) {
        auto* e = new QLineEdit(Dono);
        e->setMaxLength(Maximo);
        e->setFixedWidth(Largura);
        registra(e, Nome);
        return e;
    };
    const auto lista = [&](const QString& Nome, QWidget* Dono) {
        auto* c = new QComboBox(Dono);
        c->setMinimumWidth(320);
        registra(c, Nome);
        return c;
    };
    const auto memo = [](const QString& Texto, QWidget* Dono) {
        auto* m = new QPlainTextEdit(Texto, Dono);
        m->setReadOnly(true);
        m->setTabChangesFocus(true);
        m->setFocusPolicy(Qt::NoFocus);
        return m;
    };

    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(8, 8, 8, 8);

    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(new QLabel(u"Código/Descrição KXE:"_s, this));
    QLineEdit* cod = campo(u"EdCodProd"_s, this, 6, 70);
    cod->setEnabled(false);
    cabecalho->addWidget(cod);
    auto* descricao = new QLineEdit(this);
    descricao->setMaxLength(100);
    registra(descricao, u"EdDescricaoKXE"_s);
    cabecalho->addWidget(descricao, 1);
    geral->addLayout(cabecalho);

    auto* paginas = new QTabWidget(this);
    paginas->setObjectName(u"PageControl1"_s);
    geral->addWidget(paginas, 1);

    // --- "Relação grades/Sku"
    auto* pGrades = new QWidget(paginas);
    registra(pGrades, u"TSGrades"_s);
    paginas->addTab(pGrades, u"Relação grades/Sku"_s);
    auto* lg = new QVBoxLayout(pGrades);
    auto* vinculadas = new QGroupBox(u"Grades vinculadas ao produto:"_s, pGrades);
    lg->addWidget(vinculadas, 1);
    auto* lv = new QGridLayout(vinculadas);
    lv->addWidget(new QLabel(u"Visão geral:"_s, vinculadas), 0, 0);
    lv->addWidget(new QLabel(u"Visão detalhada:"_s, vinculadas), 0, 2);
    grades_ = frmDadosEComGrade(TDadosEComerceTela::TitulosGrades(), {60, 300, 70, 40}, vinculadas);
    grades_->setMinimumWidth(500);
    registra(grades_, u"StringGrid1"_s);
    lv->addWidget(grades_, 1, 0);

    // The spin button that moves the chosen grid up and down the list.
    auto* ordenador = new QWidget(vinculadas);
    registra(ordenador, u"Ordenador"_s);
    auto* lo = new QVBoxLayout(ordenador);
    lo->setContentsMargins(0, 0, 0, 0);
    lo->setSpacing(0);
    acima_ = new QToolButton(ordenador);
    acima_->setObjectName(u"OrdenadorAcima"_s);
    acima_->setArrowType(Qt::UpArrow);
    acima_->setFocusPolicy(Qt::NoFocus);
    abaixo_ = new QToolButton(ordenador);
    abaixo_->setObjectName(u"OrdenadorAbaixo"_s);
    abaixo_->setArrowType(Qt::DownArrow);
    abaixo_->setFocusPolicy(Qt::NoFocus);
    lo->addStretch(1);
    lo->addWidget(acima_);
    lo->addWidget(abaixo_);
    lo->addStretch(1);
    lv->addWidget(ordenador, 1, 1);

    subgrades_ = frmDadosEComGrade(TDadosEComerceTela::TitulosSubgrades(), {60, 180, 40}, vinculadas);
    subgrades_->setMinimumWidth(300);
    registra(subgrades_, u"StringGrid2"_s);
    lv->addWidget(subgrades_, 1, 2);
    lv->setColumnStretch(0, 3);
    lv->setColumnStretch(2, 2);

    auto* informe = new QGroupBox(u"Com base nas tabelas acima, informe:"_s, vinculadas);
    auto* li = new QGridLayout(informe);
    auto* lbSku = new QLabel(u"Tipo de divisão da grade composta equivalente ao \"tamanho\" (Sku) do produto:"_s, informe);
    registra(lbSku, u"LbDivGradeSku"_s);
    li->addWidget(lbSku, 0, 0);
    li->addWidget(campo(u"EdDivGradeSku"_s, informe, 1, 30), 0, 1);
    auto* lbCor = new QLabel(u"Tipo de divisão da grade composta equivalente à \"cor\" do produto:"_s, informe);
    registra(lbCor, u"LbDivGradeCor"_s);
    li->addWidget(lbCor, 1, 0);
    li->addWidget(campo(u"EdDivGradeCor"_s, informe, 1, 30), 1, 1);
    li->setColumnStretch(2, 1);
    lv->addWidget(informe, 2, 0, 1, 3);

    auto* comum = new TRadioGroup(u"A grade comum do produto equivale a:"_s, {u"Cor"_s, u"Tamanho(Sku)"_s}, 2, vinculadas);
    registra(comum, u"RgGradeComum"_s);
    lv->addWidget(comum, 3, 0, 1, 3);

    lv->addWidget(new QLabel(u"Informações importantes:"_s, vinculadas), 4, 0, 1, 3);
    QPlainTextEdit* infoGrades = memo(kFrmDadosEComInformacoesGrades, vinculadas);
    infoGrades->setObjectName(u"MemoInformacoesGrades"_s);
    infoGrades->setFixedHeight(96);
    lv->addWidget(infoGrades, 5, 0, 1, 3);

    // --- "Dados gerais"
    auto* pGerais = new QWidget(paginas);
    registra(pGerais, u"TSDadosGerais"_s);
    paginas->addTab(pGerais, u"Dados gerais"_s);
    auto* ld = new QVBoxLayout(pGerais);
    auto* obrigatorios = new QGroupBox(u"Campos de preenchimento obrigatório no e-comerce:"_s, pGerais);
    ld->addWidget(obrigatorios);
    auto* lc = new QGridLayout(obrigatorios);
    int linha = 0;
    const auto rotulo = [&](const QString& Texto, QWidget* Campo) {
        lc->addWidget(new QLabel(Texto, obrigatorios), linha, 0);
        lc->addWidget(Campo, linha, 1, Qt::AlignLeft);
        ++linha;
    };
    rotulo(u"Prazo para remanejar o produto na\nloja antes de enviar para entrega:"_s,
           campo(u"EdPrazoRemanejar"_s, obrigatorios, 2, 40));
    rotulo(u"Preço de venda do produto (promocional):"_s, campo(u"EdPrecoVenda"_s, obrigatorios, 20, 120));
    rotulo(u"Preço do produto:"_s, campo(u"EdPrecoProd"_s, obrigatorios, 20, 120));
    rotulo(u"Peso do produto(Gramas):"_s, campo(u"EdPesoProd"_s, obrigatorios, 9, 90));
    rotulo(u"Código do fornecedor do produto:"_s, lista(u"DBLFornecedor"_s, obrigatorios));
    rotulo(u"Código da família do produto:"_s, lista(u"DblFamilia"_s, obrigatorios));
    rotulo(u"Código da marca do produto:"_s, lista(u"DBLMarca"_s, obrigatorios));
    rotulo(u"Código do grupo do produto:"_s, lista(u"DblGrupo"_s, obrigatorios));
    for (const QString& nome : {u"EdPrecoVenda"_s, u"EdPrecoProd"_s, u"EdPesoProd"_s, u"EdPrazoRemanejar"_s})
        static_cast<QLineEdit*>(controles_.Controle(nome))->setAlignment(Qt::AlignRight);
    auto* ativo = new TRadioGroup(u"Ativo"_s, {u"Não"_s, u"Sim"_s}, 2, obrigatorios);
    registra(ativo, u"RgAtivo"_s);
    ativo->SetItemIndex(0);
    ativo->setVisible(false);
    ativo->setEnabled(false);
    lc->addWidget(ativo, linha++, 0, 1, 2);
    lc->setColumnStretch(2, 1);
    QPlainTextEdit* infoGerais = memo(kFrmDadosEComInformacoesGerais, pGerais);
    infoGerais->setObjectName(u"MemoInformacoesGerais"_s);
    infoGerais->setFixedHeight(70);
    ld->addWidget(infoGerais);
    ld->addStretch(1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (const auto& [nome, legenda] : {std::pair{u"BtOk"_s, u"&Ok"_s}, std::pair{u"BtSair"_s, u"&Sair"_s}}) {
        auto* b = new QPushButton(legenda, this);
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        registra(b, nome);
        botoes->addWidget(b);
    }
    geral->addLayout(botoes);

    // The fields whose typed characters the engine filters.
    for (const QString& nome : {u"EdDivGradeSku"_s, u"EdDivGradeCor"_s, u"EdPrazoRemanejar"_s, u"EdPesoProd"_s,
                                u"EdPrecoVenda"_s, u"EdPrecoProd"_s}) {
        QWidget* w = controles_.Controle(nome);
        w->installEventFilter(this);
        filtrados_ << w;
    }
    resize(960, 660);
}

void TFrmDadosEComerce::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

bool TFrmDadosEComerce::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress && !filtrados_.isEmpty()) {
        auto* w = qobject_cast<QWidget*>(Objeto);
        if (w && filtrados_.contains(w)) {
            const auto* tecla = static_cast<QKeyEvent*>(Evento);
            const QString texto = tecla->text();
            if (!texto.isEmpty() && texto.front().isPrint()
                && !TDadosEComerceTela::CaractereAceito(w->objectName(), texto.front()))
                return true;
        }
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}

void TFrmDadosEComerce::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (mostrada_)
        return;
    mostrada_ = true;
    protegido([this] { motor_->FormShow(); });
}

// --- IVisaoDadosEComerce

QList<QStringList> TFrmDadosEComerce::Grade(const QString& Nome) const { return controles_.Grade(Nome); }

void TFrmDadosEComerce::DefinirGrade(const QString& Nome, const QList<QStringList>& Linhas)
{
    auto* g = qobject_cast<QTableWidget*>(controles_.Controle(Nome));
    if (!g)
        return;
    const QSignalBlocker bloqueio(g);
    controles_.DefinirGrade(Nome, Linhas);
    for (int l = 0; l < g->rowCount(); ++l)
        for (int c = 0; c < g->columnCount(); ++c)
            if (QTableWidgetItem* item = g->item(l, c)) {
                Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                if (motor_ && motor_->CelulaEditavel(Nome, c))
                    f |= Qt::ItemIsEditable;
                item->setFlags(f);
            }
}

void TFrmDadosEComerce::SelecionarLinha(const QString& Nome, int Linha)
{
    auto* g = qobject_cast<QTableWidget*>(controles_.Controle(Nome));
    if (g && Linha >= 0 && Linha < g->rowCount())
        g->setCurrentCell(Linha, std::max(g->currentColumn(), 0));
}

int TFrmDadosEComerce::Indice(const QString& Nome) const { return controles_.Indice(Nome); }

void TFrmDadosEComerce::DefinirIndice(const QString& Nome, int Indice) { controles_.DefinirIndice(Nome, Indice); }

void TFrmDadosEComerce::DefinirLista(const QString& Nome, const QList<QPair<QString, QString>>& Linhas)
{
    controles_.DefinirLista(Nome, Linhas);
}

void TFrmDadosEComerce::Fechar(bool Confirmado) { done(Confirmado ? QDialog::Accepted : QDialog::Rejected); }
