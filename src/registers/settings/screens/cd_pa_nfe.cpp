/*
 * Builds the NF-e parameters window in code and links it to its engine, TParametrosNFe. Each
 * control gets an object name and is registered in controles_, and the engine reads and fills the
 * screen through those names alone, by way of the IVisaoParametrosNFe methods at the end. User
 * actions go the other way: a Qt signal calls an engine method inside protegido, which shows a
 * failure as a message. The controls must therefore exist before the engine starts, and the engine
 * before any signal is handled.
 */
#include "registers/settings/screens/cd_pa_nfe.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "shell/menu/screens/menu_itens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// The view base receives controles_ before that member is constructed, so it may keep the
// reference but must not use it in its own constructor.
TFCdPaNfe::TFCdPaNfe(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoParametrosNFe>(controles_, *this)
{
    setObjectName(u"FCdPaNfe"_s);
    setWindowTitle(u"Parâmetros da NF-e"_s);
    // Closing destroys the window, so it has to be created with new, as Registrar does.
    setAttribute(Qt::WA_DeleteOnClose);
    montarTela();
    // Comes after montarTela because FormCreate looks for finished controls, and is a separate
    // step from FormCreate because the signal handlers use motor_ without testing it: a signal
    // raised while the engine fills the screen must find it set.
    motor_ = std::make_unique<TParametrosNFe>(*this, ConexaoPrincipal(), ValoresLogin().FilialLogada);
    Instancia() = this;
    // If this fails, the user sees the message and the window still exists, already recorded in
    // Instancia.
    protegido([this] { motor_->FormCreate(); });
}

TFCdPaNfe::~TFCdPaNfe()
{
    // A second window takes over Instancia, so when the first one is destroyed it must leave the
    // newer pointer alone.
    if (Instancia() == this)
        Instancia() = nullptr;
}

QPointer<TFCdPaNfe>& TFCdPaNfe::Instancia()
{
    static QPointer<TFCdPaNfe> instancia;
    return instancia;
}

void TFCdPaNfe::Registrar()
{
    // The factory makes a new window on each call; it does not consult Instancia.
    RegistrarTelaMenu(u"ParaNFe"_s, [] { return new TFCdPaNfe; });
}

void TFCdPaNfe::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 6);
    auto* abas = new QTabWidget(this);
    abas->setObjectName(u"PageControl1"_s);
    controles_.Registrar(abas);
    abas->addTab(paginaGeral(), u"Geral"_s);
    abas->addTab(paginaDanfe(), u"DANFE"_s);
    abas->addTab(paginaWebServices(), u"Web Services"_s);
    geral->addWidget(abas, 1);

    auto* painel = new QFrame(this);
    painel->setFrameShape(QFrame::StyledPanel);
    auto* botoes = new QHBoxLayout(painel);
    botoes->setContentsMargins(4, 4, 4, 4);
    botoes->addStretch(1);
    auto* ok = new QPushButton(u"&OK"_s, painel);
    ok->setObjectName(u"BtOk"_s);
    ok->setToolTip(u"Salvar as Configurações"_s);
    ok->setAutoDefault(false);
    controles_.Registrar(ok);
    auto* cancelar = new QPushButton(u"&Cancelar"_s, painel);
    cancelar->setObjectName(u"BtCancelar"_s);
    cancelar->setAutoDefault(false);
    controles_.Registrar(cancelar);
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    geral->addWidget(painel);
    // motor_ is read at the click, not when the connection is made, which is why the buttons can
    // be wired before the engine exists.
    connect(ok, &QPushButton::clicked, this, [this] { protegido([this] { motor_->BtOkClick(); }); });
    connect(cancelar, &QPushButton::clicked, this, [this] { protegido([this] { motor_->BtCancelarClick(); }); });
    resize(760, 420);
}

QWidget* TFCdPaNfe::paginaGeral()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(u"TabGeral"_s);
    controles_.Registrar(pagina);
    auto* grade = new QGridLayout(pagina);
    // The name is set first because Registrar receives only the widget and has nothing else to
    // know it by.
    const auto registra = [this](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles_.Registrar(W);
        return W;
    };

    auto* ambiente = new TRadioGroup(u"Ambiente"_s, {u"Produção"_s, u"Homologação"_s}, 2);
    registra(ambiente, u"rgAmbiente"_s);
    grade->addWidget(ambiente, 0, 0, 1, 3);
    // Environment, layout version and UF together choose the list of service addresses, so a
    // change in any of the three calls ChaveServicosMudou. The other fields of this page do not.
    connect(ambiente, &TRadioGroup::escolhaMudou, this,
            [this] { protegido([this] { motor_->ChaveServicosMudou(); }); });

    grade->addWidget(new QLabel(u"Versão do layout"_s), 1, 0);
    auto* versao = new QComboBox;
    registra(versao, u"CmbVersaoLayout"_s);
    grade->addWidget(versao, 1, 1, Qt::AlignLeft);
    // activated comes only from a choice by the user, so an index set through DefinirIndice does
    // not call the engine back.
    connect(versao, &QComboBox::activated, this, [this] { protegido([this] { motor_->ChaveServicosMudou(); }); });

    grade->addWidget(new QLabel(u"UF dos web services"_s), 2, 0);
    auto* uf = new QLineEdit;
    uf->setMaxLength(2);
    uf->setFixedWidth(48);
    // Zero to two letters are accepted, so the field may be left empty.
    uf->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[A-Za-z]{0,2}"_s), uf));
    registra(uf, u"EdtUFWS"_s);
    grade->addWidget(uf, 2, 1, Qt::AlignLeft);
    // Typing "s" and then "p" gives "S" and then "SP". textEdited is not emitted by setText, so
    // the correction does not start the handler again.
    connect(uf, &QLineEdit::textEdited, uf, [uf](const QString& Texto) {
        if (Texto != Texto.toUpper())
            uf->setText(Texto.toUpper());
    });
    // Waits for Enter or for the focus to leave, so the engine is not called with a half-typed UF
    // such as "S".
    connect(uf, &QLineEdit::editingFinished, this, [this] { protegido([this] { motor_->ChaveServicosMudou(); }); });

    // Makes one folder row: label, field and a "..." button that runs the engine method passed in
    // Escolha.
    const auto pasta = [&](int Linha, const QString& Rotulo, const QString& Campo, const QString& Botao,
                           void (TParametrosNFe::*Escolha)()) {
        grade->addWidget(new QLabel(Rotulo), Linha, 0);
        auto* campo = new QLineEdit;
        campo->setMaxLength(100);
        registra(campo, Campo);
        grade->addWidget(campo, Linha, 1);
        auto* escolher = new QPushButton(u"..."_s);
        escolher->setFixedWidth(28);
        escolher->setAutoDefault(false);
        registra(escolher, Botao);
        grade->addWidget(escolher, Linha, 2);
        // Escolha is captured by value, since the helper's parameters are gone by the time of the
        // click.
        connect(escolher, &QPushButton::clicked, this,
                [this, Escolha] { protegido([this, Escolha] { ((*motor_).*Escolha)(); }); });
    };
    pasta(3, u"Pasta dos arquivos XML"_s, u"EdtDiretorioXML"_s, u"BtDiretorioXML"_s,
          &TParametrosNFe::BtDiretorioXMLClick);
    pasta(4, u"Pasta dos schemas (XSD)"_s, u"EdtDiretorioXSD"_s, u"BtDiretorioXSD"_s,
          &TParametrosNFe::BtDiretorioXSDClick);

    grade->addWidget(new QLabel(u"Código de Regime Tributário (CRT)"_s), 5, 0);
    auto* crt = new QComboBox;
    registra(crt, u"CmbCRT"_s);
    grade->addWidget(crt, 5, 1, 1, 2);

    auto* sincrono = new QCheckBox(u"Envio síncrono"_s);
    registra(sincrono, u"ChkEnvioSincrono"_s);
    grade->addWidget(sincrono, 6, 0, 1, 3);
    auto* a3 = new QCheckBox(u"Certificado A3"_s);
    registra(a3, u"ChkCertificadoA3"_s);
    grade->addWidget(a3, 7, 0, 1, 3);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(8, 1);
    return pagina;
}

QWidget* TFCdPaNfe::paginaDanfe()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(u"TabDanfe"_s);
    controles_.Registrar(pagina);
    auto* layout = new QVBoxLayout(pagina);
    auto* vencPdv = new QCheckBox(u"Imprimir o receber do PDV quando o mesmo for importado para nota fiscal"_s);
    vencPdv->setObjectName(u"ChkGerarVencPdv"_s);
    controles_.Registrar(vencPdv);
    layout->addWidget(vencPdv);
    layout->addStretch(1);
    return pagina;
}

QWidget* TFCdPaNfe::paginaWebServices()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(u"TabWebServices"_s);
    controles_.Registrar(pagina);
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(new QLabel(u"Endereços dos serviços da UF, ambiente e versão escolhidos na aba Geral "
                                 u"(somente https://)"_s));
    // Starts without rows; DefinirGrade brings them. Both columns are created here because
    // setSectionResizeMode needs column 0 to exist already.
    auto* servicos = new QTableWidget(0, 2);
    servicos->setObjectName(u"GradeServicos"_s);
    servicos->setHorizontalHeaderLabels({u"Serviço"_s, u"Endereço"_s});
    servicos->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    servicos->horizontalHeader()->setStretchLastSection(true);
    servicos->verticalHeader()->setVisible(false);
    controles_.Registrar(servicos);
    layout->addWidget(servicos, 1);
    return pagina;
}

// Stops exceptions at the edge of the event handlers, since Qt does not support throwing through
// its event loop. Only std::exception and its descendants are caught.
void TFCdPaNfe::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// --- IVisaoParametrosNFe

void TFCdPaNfe::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    controles_.DefinirItens(Controle, Itens);
}

int TFCdPaNfe::Indice(const QString& Controle) const
{
    return controles_.Indice(Controle);
}

void TFCdPaNfe::DefinirIndice(const QString& Controle, int Indice)
{
    controles_.DefinirIndice(Controle, Indice);
}

QList<QStringList> TFCdPaNfe::Grade(const QString& Controle) const
{
    return controles_.Grade(Controle);
}

// The edit flag is removed after each fill, from column 0 only, so the addresses in column 1 stay
// editable. Empty cells are skipped, and so is a control that is not a table.
void TFCdPaNfe::DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas)
{
    controles_.DefinirGrade(Controle, Linhas);
    // The services' names are the grid's captions, not data to type.
    if (auto* g = qobject_cast<QTableWidget*>(controles_.Controle(Controle)))
        for (int l = 0; l < g->rowCount(); ++l)
            if (QTableWidgetItem* i = g->item(l, 0))
                i->setFlags(i->flags() & ~Qt::ItemIsEditable);
}

QString TFCdPaNfe::EscolherPasta(const QString& Titulo, const QString& Inicial)
{
    return dialogoArquivo::pasta({Titulo, Inicial}, this);
}

void TFCdPaNfe::MostrarPagina(const QString& Paginas, const QString& Pagina)
{
    controles_.MostrarPagina(Paginas, Pagina);
}

void TFCdPaNfe::Fechar()
{
    // Qualified because this method overrides the base's: a plain Fechar() would call itself
    // without end.
    TFrmBasico::Fechar();
}
