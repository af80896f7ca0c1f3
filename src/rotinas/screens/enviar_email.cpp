#include "rotinas/screens/enviar_email.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/interface/tarefa_progresso.h"
#include "core/rede/cliente_smtp.h"
#include "core/rede/mail.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kPreencherConfiguracao = QStringLiteral("Preencher todas as informações de configuração. ");
const QString kSalvarAntes =
    QStringLiteral("É necessário antes salvar as configurações para ser gerado o arquivo ConfigMail.ini.");
const QString kRemetenteEmBranco = QStringLiteral("Nome do remetente não pode ficar em branco. ");
const QString kServidorEmBranco = QStringLiteral("Servidor SMTP não pode ficar em branco. ");
const QString kEmailEmBranco = QStringLiteral("E-mail não pode ficar em branco.");

QLineEdit* editNomeado(const QString& nome, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    return e;
}

QPushButton* botaoNomeado(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}

QCheckBox* caixaNomeada(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    return c;
}

// Removes every occurrence of the tag, opening and closing, in any case.
void removerTagEmail(QString& texto, const QString& tag)
{
    texto.remove(QRegularExpression(QStringLiteral("</?%1>").arg(tag), QRegularExpression::CaseInsensitiveOption));
}

}  // namespace

TfEnviarEmail::TfEnviarEmail(QWidget* Pai, TSQLConnection* Conexao)
    : TFrmBasico(Pai), conexao_(Conexao ? Conexao : TFrmBasico::ConexaoPrincipal())
{
    setObjectName(QStringLiteral("fEnviarEmail"));
    setWindowTitle(QStringLiteral("Formulário de Configuração e Envio de E-mails"));
    // Callers create the form once and release it themselves.
    setAttribute(Qt::WA_DeleteOnClose, false);
    montarTela();
    utilizaNFe_ = configuracoesFiscais::FUtilizaNFe(conexao_);
    utilizaNFSe_ = configuracoesFiscais::FUtilizaNFSe(conexao_);
    utilizaNFCe_ = configuracoesFiscais::FUtilizaNFCe(conexao_);
    utilizaSAT_ = configuracoesFiscais::FUtilizaSAT(conexao_);
    chkProvedor->setChecked(true);
    CarregarConfiguracao();
}

TfEnviarEmail::~TfEnviarEmail() = default;

void TfEnviarEmail::montarTela()
{
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    tsConfiguracao = new QWidget;
    tsConfiguracao->setObjectName(QStringLiteral("tsConfiguracao"));
    tsEnvio = new QWidget;
    tsEnvio->setObjectName(QStringLiteral("tsEnvio"));
    PageControl->addTab(tsConfiguracao, QStringLiteral("Configuração"));
    PageControl->addTab(tsEnvio, QStringLiteral("Envio"));

    edtNomeEmpresa = editNomeado(QStringLiteral("edtNomeEmpresa"), tsConfiguracao);
    edtDe = editNomeado(QStringLiteral("edtDe"), tsConfiguracao);
    edtSMTP = editNomeado(QStringLiteral("edtSMTP"), tsConfiguracao);
    chkAutenticado = caixaNomeada(QStringLiteral("chkAutenticado"), QStringLiteral("Autenticado"), tsConfiguracao);
    chkAutenticado->setChecked(true);
    pnlAutenticacao = new QWidget(tsConfiguracao);
    pnlAutenticacao->setObjectName(QStringLiteral("pnlAutenticacao"));
    edtUsuario = editNomeado(QStringLiteral("edtUsuario"), pnlAutenticacao);
    edtSenha = editNomeado(QStringLiteral("edtSenha"), pnlAutenticacao);
    edtSenha->setEchoMode(QLineEdit::Password);
    auto* autenticacao = new QFormLayout(pnlAutenticacao);
    autenticacao->addRow(QStringLiteral("Usuário:"), edtUsuario);
    autenticacao->addRow(QStringLiteral("Senha:"), edtSenha);
    openvio = new TRadioGroup(QStringLiteral(" Opção de envio: "),
                              {QStringLiteral("Via Componente Nativo"), QStringLiteral("Via MS - Outlook")}, 1,
                              tsConfiguracao);
    openvio->setObjectName(QStringLiteral("openvio"));
    openvio->SetItemIndex(0);
    chkSSL = caixaNomeada(QStringLiteral("chkSSL"), QStringLiteral("Criptografia SSL"), tsConfiguracao);
    chkProvedor = caixaNomeada(QStringLiteral("chkProvedor"),
                               QStringLiteral("Autenticar somente no servidor SMTP do provedor de hospedagem"),
                               tsConfiguracao);
    btnInfoProvedor = botaoNomeado(QStringLiteral("btnInfoProvedor"), QStringLiteral("?"), tsConfiguracao);
    auto* config = new QFormLayout(tsConfiguracao);
    config->addRow(QStringLiteral("Nome do remetente:"), edtNomeEmpresa);
    config->addRow(QStringLiteral("E-mail do remetente:"), edtDe);
    config->addRow(QStringLiteral("Servidor SMTP:"), edtSMTP);
    config->addRow(chkAutenticado);
    config->addRow(pnlAutenticacao);
    config->addRow(openvio);
    config->addRow(chkSSL);
    auto* provedor = new QHBoxLayout;
    provedor->addWidget(chkProvedor);
    provedor->addWidget(btnInfoProvedor);
    config->addRow(provedor);

    lblDe = new QLabel(tsEnvio);
    lblDe->setObjectName(QStringLiteral("lblDe"));
    edtPara = editNomeado(QStringLiteral("edtPara"), tsEnvio);
    edtAssunto = editNomeado(QStringLiteral("edtAssunto"), tsEnvio);
    mmMensagem = new QTextEdit(tsEnvio);
    mmMensagem->setObjectName(QStringLiteral("mmMensagem"));
    mmMensagem->setAcceptRichText(false);
    btnTestar = botaoNomeado(QStringLiteral("btnTestar"), QStringLiteral("&Testar Envio"), tsEnvio);
    lblAguarde = new QLabel(QStringLiteral("Aguarde... enviando e-mail"), tsEnvio);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblAguarde->setVisible(false);
    auto* envio = new QFormLayout(tsEnvio);
    envio->addRow(QStringLiteral("De:"), lblDe);
    envio->addRow(QStringLiteral("Para:"), edtPara);
    envio->addRow(QStringLiteral("Assunto:"), edtAssunto);
    envio->addRow(mmMensagem);
    envio->addRow(btnTestar);
    envio->addRow(lblAguarde);

    lblAnexo = new QLabel(this);
    lblAnexo->setObjectName(QStringLiteral("lblAnexo"));
    lblAnexo->setVisible(false);
    btnSair = botaoNomeado(QStringLiteral("btnSair"), QStringLiteral("S&air"), this);
    btnSalvar = botaoNomeado(QStringLiteral("btnSalvar"), QStringLiteral("&Salvar configurações"), this);
    btnLimpar = botaoNomeado(QStringLiteral("btnLimpar"), QStringLiteral("&Limpar"), this);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnLimpar);
    botoes->addStretch();
    botoes->addWidget(btnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addWidget(lblAnexo);
    layout->addLayout(botoes);

    connect(btnSalvar, &QPushButton::clicked, this, &TfEnviarEmail::btnSalvarClick);
    connect(btnLimpar, &QPushButton::clicked, this, &TfEnviarEmail::btnLimparClick);
    connect(btnTestar, &QPushButton::clicked, this, &TfEnviarEmail::btnTestarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfEnviarEmail::reject);
    connect(btnInfoProvedor, &QPushButton::clicked, this, &TfEnviarEmail::btnInfoProvedorClick);
    connect(chkAutenticado, &QCheckBox::clicked, this, &TfEnviarEmail::chkAutenticadoClick);
    connect(chkProvedor, &QCheckBox::clicked, this, &TfEnviarEmail::chkProvedorClick);
    connect(openvio, &TRadioGroup::escolhaMudou, this, &TfEnviarEmail::openvioClick);
    connect(edtNomeEmpresa, &QLineEdit::textChanged, this, &TfEnviarEmail::atualizarLinhaDe);
    connect(edtDe, &QLineEdit::textChanged, this, &TfEnviarEmail::atualizarLinhaDe);
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int Indice) {
        if (trocandoAba_)
            return;
        if (Indice != 0 && abaAtual_ == 0 && !PodeTrocarAba()) {
            trocandoAba_ = true;
            PageControl->setCurrentWidget(tsConfiguracao);
            trocandoAba_ = false;
            return;
        }
        abaAtual_ = Indice;
    });
}

void TfEnviarEmail::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (!ModoConta)
        CarregarConfiguracao();
}

void TfEnviarEmail::atualizarLinhaDe()
{
    lblDe->setText(edtNomeEmpresa->text() + QStringLiteral(" - ") + edtDe->text());
}

void TfEnviarEmail::mostrarContaNaTela(const TConfigEmail& Conta)
{
    openvio->SetItemIndex(Conta.OpcaoEnvio == 1 ? 1 : 0);
    edtNomeEmpresa->setText(Conta.NomeEmpresa);
    edtDe->setText(Conta.De);
    edtSMTP->setText(Conta.Servidor);
    chkAutenticado->setChecked(Conta.Autenticado);
    // A credential that does not read back (another installation's key)
    // shows empty, to be typed again.
    auto lerCredencial = [](const QString& guardada) {
        try {
            return configMail::decodificar(guardada);
        } catch (const std::exception&) {
            return QString();
        }
    };
    edtUsuario->setText(lerCredencial(Conta.Usuario));
    edtSenha->setText(lerCredencial(Conta.Senha));
    chkSSL->setChecked(Conta.SSL);
    chkProvedor->setChecked(Conta.AutenticaServidorHH);
}

TConfigEmail TfEnviarEmail::contaDaTela() const
{
    TConfigEmail c;
    c.OpcaoEnvio = openvio->ItemIndex() == 1 ? 1 : 0;
    c.NomeEmpresa = edtNomeEmpresa->text().trimmed();
    c.De = edtDe->text().trimmed();
    c.Servidor = edtSMTP->text().trimmed();
    c.Autenticado = chkAutenticado->isChecked();
    c.Usuario = c.Autenticado ? configMail::codificar(edtUsuario->text().trimmed()) : QString();
    c.Senha = c.Autenticado ? configMail::codificar(edtSenha->text().trimmed()) : QString();
    c.SSL = chkSSL->isChecked();
    c.AutenticaServidorHH = chkProvedor->isChecked();
    c.Criptografia = c.Autenticado;
    return c;
}

void TfEnviarEmail::CarregarConfiguracao()
{
    if (!ModoConta) {
        if (configMail::existe())
            mostrarContaNaTela(configMail::ler());
        else
            PageControl->setCurrentWidget(tsConfiguracao);
    }
    atualizarLinhaDe();
    habilitarOpcaoEnvio();
}

bool TfEnviarEmail::avisar(const QString& Texto, QWidget* Controle)
{
    TMessageUtil::MostrarAlerta(Texto, Controle);
    return false;
}

void TfEnviarEmail::chkAutenticadoClick()
{
    if (!chkAutenticado->isChecked()) {
        edtUsuario->clear();
        edtSenha->clear();
    }
    pnlAutenticacao->setEnabled(chkAutenticado->isChecked());
}

void TfEnviarEmail::habilitarOpcaoEnvio()
{
    const bool smtp = openvio->ItemIndex() != 1;
    edtSMTP->setEnabled(smtp);
    chkAutenticado->setEnabled(smtp);
    chkSSL->setEnabled(smtp);
    chkProvedor->setEnabled(smtp);
    pnlAutenticacao->setEnabled(smtp && chkAutenticado->isChecked());
}

void TfEnviarEmail::openvioClick()
{
    const bool smtp = openvio->ItemIndex() != 1;
    chkAutenticado->setChecked(smtp);
    chkSSL->setChecked(false);
    chkProvedor->setChecked(false);
    if (!smtp) {
        edtSMTP->clear();
        edtUsuario->clear();
        edtSenha->clear();
    }
    habilitarOpcaoEnvio();
}

void TfEnviarEmail::chkProvedorClick()
{
    if (chkProvedor->isChecked())
        chkSSL->setChecked(true);
}

void TfEnviarEmail::btnInfoProvedorClick()
{
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Com esta opção marcada, o sistema autentica somente servidores SMTP do provedor de "
                       "hospedagem de e-mails."));
}

bool TfEnviarEmail::validarCampoAoSair(QWidget* Campo)
{
    auto vazio = [](const QLineEdit* e) { return e->text().trimmed().isEmpty(); };
    if (Campo == edtNomeEmpresa && vazio(edtNomeEmpresa))
        return avisar(kRemetenteEmBranco, edtNomeEmpresa);
    if (Campo == edtDe) {
        if (vazio(edtDe))
            return avisar(kEmailEmBranco, edtDe);
        if (!ValidarEmail(edtDe->text().trimmed()))
            return avisar(QStringLiteral("E-mail de envio inválido."), edtDe);
    }
    if (Campo == edtSMTP) {
        if (vazio(edtSMTP))
            return avisar(kServidorEmBranco, edtSMTP);
        if (edtSMTP->text().trimmed().size() <= 3)
            return avisar(QStringLiteral("Servidor SMTP inválido. É necessário um para enviar e-mails. "), edtSMTP);
    }
    if (Campo == edtUsuario && vazio(edtUsuario))
        return avisar(QStringLiteral("Usuário não pode ficar em branco. "), edtUsuario);
    if (Campo == edtSenha && vazio(edtSenha))
        return avisar(QStringLiteral("Senha não pode ficar em branco. "), edtSenha);
    if (Campo == edtPara) {
        if (vazio(edtPara))
            return avisar(kEmailEmBranco, edtPara);
        if (!ValidarEmail(edtPara->text().trimmed()))
            return avisar(QStringLiteral("E-mail de destino inválido."), edtPara);
    }
    return true;
}

bool TfEnviarEmail::TeclaEnter(int& Tecla)
{
    if (!validarCampoAoSair(focusWidget())) {
        Tecla = 0;
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TfEnviarEmail::PodeTrocarAba()
{
    auto vazio = [](const QLineEdit* e) { return e->text().trimmed().isEmpty(); };
    if ((vazio(edtNomeEmpresa) && vazio(edtDe) && vazio(edtSMTP))
        || (chkAutenticado->isChecked() && (vazio(edtUsuario) || vazio(edtSenha))))
        return avisar(kPreencherConfiguracao, nullptr);
    if (!ModoConta && !configMail::existe())
        return avisar(kSalvarAntes, nullptr);
    return true;
}

void TfEnviarEmail::btnLimparClick()
{
    for (QLineEdit* e : {edtNomeEmpresa, edtDe, edtSMTP, edtUsuario, edtSenha, edtPara, edtAssunto})
        e->clear();
    mmMensagem->clear();
    lblDe->clear();
    trocandoAba_ = true;
    PageControl->setCurrentWidget(tsConfiguracao);
    trocandoAba_ = false;
    abaAtual_ = 0;
}

bool TfEnviarEmail::ValidarEmail(const QString& Email)
{
    const QString t = Email.toLower().left(255);
    if (t.isEmpty())
        return true;
    if (!t.contains(u'@') || !t.contains(u'.'))
        return false;
    if (t.startsWith(u'@') || t.endsWith(u'@') || t.startsWith(u',') || t.endsWith(u'.'))
        return false;
    const qsizetype arroba = t.indexOf(u'@');
    const qsizetype ponto = t.indexOf(u'.');
    if (qAbs(arroba - ponto) == 1)
        return false;
    static const QString proibidos = QStringLiteral(u"!#$%¨&*()+=§¬¢¹²³£´`çÇ,;:<>~^?/\\|[]{}ºª");
    for (QChar c : proibidos)
        if (t.contains(c))
            return false;
    if (t.contains(QStringLiteral("..")) || t.count(u'@') > 1)
        return false;
    if (t.startsWith(u'.') || t.startsWith(u'_') || t.startsWith(u'-'))
        return false;
    const qsizetype com = t.indexOf(QStringLiteral("com"));
    if (com >= 0 && (com == arroba + 1 || com + 3 == arroba) && !t.contains(QStringLiteral(".com")))
        return false;
    const qsizetype hifen = t.indexOf(u'-');
    if (hifen >= 0 && qAbs(arroba - hifen) == 1)
        return false;
    return true;
}

bool TfEnviarEmail::ValidarConfiguracao()
{
    auto vazio = [](const QLineEdit* e) { return e->text().trimmed().isEmpty(); };
    auto parar = [this](const QString& texto, QLineEdit* campo) {
        trocandoAba_ = true;
        PageControl->setCurrentWidget(tsConfiguracao);
        trocandoAba_ = false;
        abaAtual_ = 0;
        return avisar(texto, campo);
    };
    if (vazio(edtNomeEmpresa))
        return parar(kRemetenteEmBranco, edtNomeEmpresa);
    if (vazio(edtDe))
        return parar(QStringLiteral("E-mail não pode ficar em branco. "), edtDe);
    if (!ValidarEmail(edtDe->text().trimmed()))
        return parar(QStringLiteral("E-mail de envio inválido."), edtDe);
    if (openvio->ItemIndex() == 1)
        return true;
    if (vazio(edtSMTP))
        return parar(kServidorEmBranco, edtSMTP);
    if (edtSMTP->text().trimmed().size() <= 3)
        return parar(QStringLiteral("Servidor SMTP Inválido. É necessário um para enviar e-mails."), edtSMTP);
    if (chkAutenticado->isChecked()) {
        if (vazio(edtUsuario))
            return parar(QStringLiteral("Usuário não pode ficar em branco."), edtUsuario);
        if (vazio(edtSenha))
            return parar(QStringLiteral("Senha não pode ficar em branco."), edtSenha);
    }
    return true;
}

void TfEnviarEmail::SalvarConfiguracao()
{
    if (!configMail::gravar(contaDaTela()))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + configMail::arquivo());
}

void TfEnviarEmail::btnSalvarClick()
{
    if (ModoConta) {
        // the caller's account goes back as it stands; the caller keeps it
        accept();
        return;
    }
    try {
        auto vazio = [](const QLineEdit* e) { return e->text().trimmed().isEmpty(); };
        if (vazio(edtNomeEmpresa) && vazio(edtDe) && vazio(edtSMTP) && vazio(edtUsuario) && vazio(edtSenha)) {
            QFile::remove(configMail::arquivo());
            TMessageUtil::MostrarInformacao(QStringLiteral("Configurações salvas com sucesso."));
            return;
        }
        if (edtDe->text().contains(QStringLiteral("yahoo"), Qt::CaseInsensitive))
            TMessageUtil::MostrarInformacao(QStringLiteral(
                "O Yahoo não oferece mais a opção de gerar senhas de aplicativo,\r\nque são necessárias para "
                "configurar o acesso à sua conta de e-mail.\r\nIsso pode resultar em problemas de funcionamento."));
        if (!ValidarConfiguracao())
            return;
        SalvarConfiguracao();
        CarregarConfiguracao();
        TMessageUtil::MostrarInformacao(QStringLiteral(
            "As configurações foram salvas com sucesso.\rO formulário irá ser fechado para que as informações "
            "sejam gravadas."));
        accept();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu o seguinte erro ao salvar os dados :") + MensagemDe(e));
    }
}

void TfEnviarEmail::btnTestarClick()
{
    Enviar(false);
}

int TfEnviarEmail::Enviar(bool Levantar)
{
    return openvio->ItemIndex() == 1 ? EnviarMAPI(Levantar) : EnviarSMTP(Levantar);
}

int TfEnviarEmail::falhar(bool Levantar, const QString& Texto)
{
    lblAguarde->setVisible(false);
    if (Levantar)
        throw Exception(Texto);
    TMessageUtil::MostrarAlerta(Texto);
    return 0;
}

int TfEnviarEmail::EnviarSMTP(bool Levantar)
{
    const auto paracad = TParametrosBO::NovaInstancia(conexao_)->BuscaParacad();
    if (edtPara->text().trimmed().isEmpty()) {
        avisar(QStringLiteral("E-mail de destino não pode ficar em branco."), edtPara);
        return 0;
    }
    if (edtAssunto->text().trimmed().isEmpty()) {
        avisar(QStringLiteral("Assunto não pode ficar em branco."), edtAssunto);
        return 0;
    }
    lblAguarde->setText(QStringLiteral("Aguarde... enviando e-mail"));
    lblAguarde->setVisible(true);

    TContaSmtp conta;
    conta.Servidor = edtSMTP->text().trimmed();
    conta.Porta = paracad ? static_cast<quint16>(paracad->GetPortacomunicacao()) : 0;
    conta.Autenticar = chkAutenticado->isChecked();
    conta.Usuario = edtUsuario->text().trimmed();
    conta.Senha = edtSenha->text().trimmed();
    conta.Tls = chkSSL->isChecked();
    conta.TempoConexaoMs = 60000;
    conta.TempoLeituraMs = 60000;

    TMensagemSmtp m;
    m.CharSet = "ISO-8859-1";
    m.RemetenteNome = edtNomeEmpresa->text().trimmed();
    m.RemetenteEmail = edtDe->text().trimmed();
    for (const QString& para : edtPara->text().split(u',', Qt::SkipEmptyParts))
        if (!para.trimmed().isEmpty())
            m.Destinatarios << para.trimmed();
    m.Assunto = edtAssunto->text();
    QString corpo = mmMensagem->toPlainText();
    if (corpo.isEmpty())
        corpo = QStringLiteral("  ");
    const bool google = TFuncoes::EmailContaGoogle(edtPara->text().trimmed());
    const bool documentosFiscais = utilizaNFe_ || utilizaNFSe_ || utilizaNFCe_ || utilizaSAT_;
    const QString anexoRotulo = lblAnexo->text().trimmed();
    const TParteSmtp textoSimples{"text/plain", TextoAlternativo};
    if (documentosFiscais && !Anexos.isEmpty()) {
        m.Partes << TParteSmtp{"text/html", corpo};
        m.Partes << (google ? TParteSmtp{"text/html", corpo} : textoSimples);
        for (const QString& anexo : Anexos)
            m.Anexos << anexo.trimmed();
    } else if (!anexoRotulo.isEmpty()) {
        m.Partes << TParteSmtp{"text/html", corpo};
        if (google && corpo.trimmed().isEmpty())
            m.Partes << TParteSmtp{"text/html", corpo};
        else
            m.Partes << textoSimples;
        m.Anexos << anexoRotulo;
    } else {
        m.Partes << TParteSmtp{"text/html", corpo};
    }

    // The send runs behind a window that can cancel it: a slow or stalled
    // server never freezes the screen.
    bool falhaConexao = false;
    bool cancelado = false;
    QString erro;
    tarefaProgresso::executar(QStringLiteral("Aguarde... enviando e-mail"), [&](const std::atomic<bool>& Cancelar) {
        erro = clienteSmtp::enviar(conta, m, &falhaConexao, &Cancelar);
        cancelado = !erro.isEmpty() && Cancelar;
    });
    if (cancelado)
        return falhar(Levantar, erro);
    if (!erro.isEmpty()) {
        if (falhaConexao) {
            trocandoAba_ = true;
            PageControl->setCurrentWidget(tsConfiguracao);
            trocandoAba_ = false;
            abaAtual_ = 0;
            return falhar(Levantar, QStringLiteral("Não foi possível conectar ao servidor de e-mail.\rReveja suas "
                                                   "configurações.\r\nMotivo:")
                                        + erro);
        }
        return falhar(Levantar, QStringLiteral("Não foi possível enviar o e-mail ao destinatário.\rVerifique o "
                                               "e-mail do remetente.\r\nMotivo:")
                                    + erro);
    }
    lblAguarde->setText(QStringLiteral("E-mail(s) enviado(s) com sucesso!"));
    repaint();
    QTimer::singleShot(3500, lblAguarde, [l = lblAguarde] { l->setVisible(false); });
    return 1;
}

int TfEnviarEmail::EnviarMAPI(bool)
{
    TMail mail;
    mail.RemetenteNome = edtNomeEmpresa->text();
    mail.RemetenteEmail = edtDe->text();
    mail.Destinatarios = edtPara->text();
    mail.Assunto = edtAssunto->text();
    mail.Texto = TextoMensagem();
    const bool documentosFiscais = utilizaNFe_ || utilizaNFSe_ || utilizaNFCe_;
    if ((!documentosFiscais || Anexos.isEmpty()) && !lblAnexo->text().trimmed().isEmpty())
        Anexos << lblAnexo->text().trimmed();
    mail.Anexos = Anexos;
    mail.Enviar();
    // The mail program that could not be started is a failure whoever asked.
    if (!mail.Enviado())
        throw Exception(QStringLiteral("Email não foi enviado!"));
    return 1;
}

QString TfEnviarEmail::TabelaParaTexto() const
{
    const QStringList linhas = mmMensagem->toPlainText().split(u'\n');
    QString resultado;
    QString linhaTabela;
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        QString l = linhas[i];
        if (l.contains(QStringLiteral("<th>"))) {
            l.remove(l.indexOf(QStringLiteral("<th>")), 4);
            const qsizetype fim = l.indexOf(QStringLiteral("</th>"));
            if (fim >= 0)
                l.replace(fim, 5, QStringLiteral(" | "));
            linhaTabela += l;
        } else if (l.contains(QStringLiteral("<td>"))) {
            l.remove(l.indexOf(QStringLiteral("<td>")), 4);
            const qsizetype fim = l.indexOf(QStringLiteral("</td>"));
            if (fim >= 0)
                l.replace(fim, 5, QStringLiteral(" | "));
            linhaTabela += l;
        } else if (l.contains(QStringLiteral("</td>"))) {
            l.replace(l.indexOf(QStringLiteral("</td>")), 5, QStringLiteral(" | "));
            linhaTabela += u' ' + l;
        }
        if (l.contains(QStringLiteral("</tr>"))) {
            resultado += linhaTabela + QStringLiteral("\r\n\r\n");
            linhaTabela.clear();
        }
    }
    return resultado;
}

QString TfEnviarEmail::TextoMensagem() const
{
    QString texto = mmMensagem->toPlainText();
    if (!texto.contains(QStringLiteral("<HTML>"))) {
        if (!texto.contains(QStringLiteral("<br>")))
            return texto;
        texto.replace(QRegularExpression(QStringLiteral("<br>"), QRegularExpression::CaseInsensitiveOption),
                      QStringLiteral("\r"));
        texto.replace(QRegularExpression(QStringLiteral("&nbsp;"), QRegularExpression::CaseInsensitiveOption),
                      QStringLiteral("\n"));
        return texto;
    }
    const qsizetype estilo = texto.indexOf(QStringLiteral("<style>"));
    const qsizetype fimEstilo = texto.indexOf(QStringLiteral("</style>"));
    QString r = estilo >= 0 && fimEstilo >= 0 ? texto.left(estilo) + texto.mid(fimEstilo + 8) : texto;
    const qsizetype tabela = r.indexOf(QStringLiteral("<table>"));
    if (tabela >= 0) {
        r = r.left(tabela) + TabelaParaTexto();
        const qsizetype fimTabela = texto.indexOf(QStringLiteral("</table>"));
        if (fimTabela >= 0)
            r += texto.mid(fimTabela + 8);
    }
    for (const QString& tag : {QStringLiteral("html"), QStringLiteral("head"), QStringLiteral("title"),
                               QStringLiteral("body"), QStringLiteral("table"), QStringLiteral("tr")})
        removerTagEmail(r, tag);
    r.replace(QStringLiteral("<P>"), QStringLiteral("\r"));
    r.remove(QStringLiteral("</P>"));
    return r;
}

bool TfEnviarEmail::ConfigurarConta(TConfigEmail& Conta)
{
    TfEnviarEmail form;
    form.ModoConta = true;
    form.mostrarContaNaTela(Conta);
    form.CarregarConfiguracao();
    if (dialogoModal::executar(form) != QDialog::Accepted)
        return false;
    Conta = form.contaDaTela();
    return true;
}
