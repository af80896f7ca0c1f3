/*
 * Generates an identification code for a user, shows the card with its barcode in a print preview,
 * and lets the label size and margins be set. GeraCartao is the entry: it passes in the login and
 * current code, loads the settings and runs the dialog. Two panels share the window, one with the
 * actions and one with the settings, and only one is visible at a time. The six number fields hold
 * the settings in centimetres, for saving as well as for printing. The new code reaches the caller
 * only when the dialog ends with mrYes, and storing it is left to the caller.
 */
#include "access/cadastro_usuarios/screens/gera_cartao_identificacao_view.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/texto/codigo_barras_128.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One module of the card's barcode, as designed (a screen pixel at 96 dpi).
constexpr double kModuloCartaoMm = 25.4 / 96.0;
// On a label of the minimum height, 3 cm, these bars leave 10 mm for the upper and lower margins
// together.
constexpr double kAlturaBarrasCartaoMm = 20.0;

QPushButton* botaoCartao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // In a dialog, Qt would otherwise let Enter press one of these buttons, while Enter here has
    // its own handling in TeclaEnter.
    b->setAutoDefault(false);
    return b;
}

TNumEdit* campoCartao(QWidget* pai, const char* nome)
{
    auto* c = new TNumEdit(pai);
    c->setObjectName(QLatin1String(nome));
    c->SetDecimals(2);
    c->SetShowSeparator(true);
    return c;
}

}  // namespace

TfrmGeraCartaoIdentificacao::TfrmGeraCartaoIdentificacao(QWidget* Pai) : TFrmBasico(Pai)
{
    // GeraCartao creates the dialog on the stack and reads its Codigo after it closes, so it must
    // not delete itself on closing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("frmGeraCartaoIdentificacao"));
    setWindowTitle(QStringLiteral("Gerar Cartão Identificação"));

    pnlOpcoes = new QWidget(this);
    pnlOpcoes->setObjectName(QStringLiteral("pnlOpcoes"));
    btnGerarCodigoCartao = botaoCartao(pnlOpcoes, "btnGerarCodigoCartao", QStringLiteral("&Gerar cartão de identificação"));
    btnConfigurarImpressao = botaoCartao(pnlOpcoes, "btnConfigurarImpressao", QStringLiteral("Configurar &impressão"));
    btnSair = botaoCartao(pnlOpcoes, "btnSair", QStringLiteral("&Sair"));
    auto* opcoes = new QVBoxLayout(pnlOpcoes);
    for (QPushButton* b : {btnGerarCodigoCartao, btnConfigurarImpressao, btnSair})
        opcoes->addWidget(b);

    pnlConfiguracao = new QWidget(this);
    pnlConfiguracao->setObjectName(QStringLiteral("pnlConfiguracao"));
    edtLargura = campoCartao(pnlConfiguracao, "edtLargura");
    edtAltura = campoCartao(pnlConfiguracao, "edtAltura");
    edtMargemSup = campoCartao(pnlConfiguracao, "edtMargemSup");
    edtMargemInf = campoCartao(pnlConfiguracao, "edtMargemInf");
    edtMargemEsq = campoCartao(pnlConfiguracao, "edtMargemEsq");
    edtMargemDir = campoCartao(pnlConfiguracao, "edtMargemDir");
    btnOK = botaoCartao(pnlConfiguracao, "btnOK", QStringLiteral("&OK"));
    btnCancelar = botaoCartao(pnlConfiguracao, "btnCancelar", QStringLiteral("&Cancelar"));
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Largura (cm)"), edtLargura);
    campos->addRow(QStringLiteral("Altura (cm)"), edtAltura);
    campos->addRow(QStringLiteral("Margem superior (cm)"), edtMargemSup);
    campos->addRow(QStringLiteral("Margem inferior (cm)"), edtMargemInf);
    campos->addRow(QStringLiteral("Margem esquerda (cm)"), edtMargemEsq);
    campos->addRow(QStringLiteral("Margem direita (cm)"), edtMargemDir);
    // The 8 and 3 centimetres stated here are checked by the table in ValidaCampo; change both
    // together.
    auto* nota = new QLabel(QStringLiteral("Observação: \nA largura mínima da etiqueta deve ser de 8 centímetros.\n"
                                           "A altura mínima da etiqueta deve ser de 3 centímetros."),
                            pnlConfiguracao);
    nota->setStyleSheet(QStringLiteral("color: red"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOK);
    botoes->addWidget(btnCancelar);
    auto* configuracao = new QVBoxLayout(pnlConfiguracao);
    configuracao->addLayout(campos);
    configuracao->addWidget(nota);
    configuracao->addLayout(botoes);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlOpcoes);
    layout->addWidget(pnlConfiguracao);
    pnlConfiguracao->hide();

    connect(btnGerarCodigoCartao, &QPushButton::clicked, this, &TfrmGeraCartaoIdentificacao::btnGerarCodigoCartaoClick);
    connect(btnConfigurarImpressao, &QPushButton::clicked, this,
            &TfrmGeraCartaoIdentificacao::btnConfigurarImpressaoClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOK, &QPushButton::clicked, this, &TfrmGeraCartaoIdentificacao::btnOKClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmGeraCartaoIdentificacao::btnCancelarClick);
}

TfrmGeraCartaoIdentificacao::~TfrmGeraCartaoIdentificacao() = default;

// Codigo is both input and output. It is replaced only when a card was generated; leaving through
// "Sair" or Esc keeps the caller's value, so 15 stays 15.
void TfrmGeraCartaoIdentificacao::GeraCartao(const QString& Login, int& Codigo, QWidget* Dono)
{
    TfrmGeraCartaoIdentificacao dialogo(Dono);
    dialogo.Login = Login;
    dialogo.Codigo = Codigo;
    // The fields have to be filled before the dialog runs, because printing takes its measures
    // from them even if the settings panel is never opened.
    dialogo.carregaConfiguracao();
    if (dialogoModal::executar(dialogo) == mrYes)
        Codigo = dialogo.Codigo;
}

void TfrmGeraCartaoIdentificacao::carregaConfiguracao()
{
    const cartaoIdentificacao::TConfiguracao c = cartaoIdentificacao::Carrega();
    edtLargura->SetValue(c.Largura);
    edtAltura->SetValue(c.Altura);
    edtMargemSup->SetValue(c.MargemSup);
    edtMargemInf->SetValue(c.MargemInf);
    edtMargemEsq->SetValue(c.MargemEsq);
    edtMargemDir->SetValue(c.MargemDir);
}

cartaoIdentificacao::TConfiguracao TfrmGeraCartaoIdentificacao::configuracaoDigitada() const
{
    // The values are positional, with the margins in the order upper, lower, left, right. Two
    // swapped entries would still compile.
    return {edtLargura->Value(),  edtAltura->Value(),    edtMargemSup->Value(),
            edtMargemInf->Value(), edtMargemEsq->Value(), edtMargemDir->Value()};
}

void TfrmGeraCartaoIdentificacao::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Each showing starts from the actions panel, whichever one was visible before.
    pnlConfiguracao->hide();
    pnlOpcoes->show();
    btnGerarCodigoCartao->setFocus();
}

void TfrmGeraCartaoIdentificacao::btnConfigurarImpressaoClick()
{
    pnlOpcoes->hide();
    pnlConfiguracao->show();
    edtLargura->setFocus();
}

// Returns to the actions panel. It also serves as the last step of a successful btnOKClick and as
// the effect of Esc in the settings panel.
void TfrmGeraCartaoIdentificacao::btnCancelarClick()
{
    pnlConfiguracao->hide();
    pnlOpcoes->show();
    btnConfigurarImpressao->setFocus();
}

// Checks one field against its minimum, the minimum itself being accepted. A lower value is raised
// to it before the alert and the answer is false: a width of 7.5 becomes 8, so the next attempt
// passes. A field that is not in the table is accepted.
bool TfrmGeraCartaoIdentificacao::ValidaCampo(TNumEdit* Campo)
{
    struct Limite {
        TNumEdit* campo;
        double minimo;
        const char16_t* mensagem;
    };
    const Limite limites[] = {
        {edtLargura, 8, u"A largura não pode ser menor que 8 centímetros."},
        {edtAltura, 3, u"A altura não pode ser menor que 3 centímetros."},
        {edtMargemSup, 0, u"A margem superior não pode ser menor que zero."},
        {edtMargemInf, 0, u"A margem inferior não pode ser menor que zero."},
        {edtMargemEsq, 0, u"A margem esquerda não pode ser menor que zero."},
        {edtMargemDir, 0, u"A margem direita não pode ser menor que zero."},
    };
    for (const Limite& l : limites) {
        if (l.campo != Campo)
            continue;
        if (Campo->Value() >= l.minimo)
            return true;
        Campo->SetValue(l.minimo);
        TMessageUtil::MostrarAlerta(QString::fromUtf16(l.mensagem), Campo);
        return false;
    }
    return true;
}

void TfrmGeraCartaoIdentificacao::btnOKClick()
{
    // Stops at the first field below its minimum, so one press of OK gives at most one alert and
    // nothing is saved until all six pass.
    for (TNumEdit* campo : {edtLargura, edtAltura, edtMargemSup, edtMargemInf, edtMargemEsq, edtMargemDir})
        if (!ValidaCampo(campo))
            return;
    try {
        cartaoIdentificacao::Grava(configuracaoDigitada());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Falha ao gravar as configurações. ") + MensagemDe(e));
        // The settings panel stays open with the typed values, so that saving can be tried again.
        return;
    }
    TMessageUtil::MostrarInformacao(QStringLiteral("Dados gravados com sucesso."));
    btnCancelarClick();
}

bool TfrmGeraCartaoIdentificacao::TeclaEnter(int& Tecla)
{
    // Only the number fields of the settings panel are checked; with the focus anywhere else,
    // Enter goes straight to the base form.
    if (auto* campo = qobject_cast<TNumEdit*>(focusWidget()); campo && pnlConfiguracao->isAncestorOf(campo)) {
        // The value typed so far is what the check judges.
        campo->SetValue(TNumEdit::TextoParaValor(campo->text()));
        if (!ValidaCampo(campo)) {
            // The key is consumed, so the base form does not act on it and the user stays with the
            // corrected value.
            Tecla = 0;
            return true;
        }
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TfrmGeraCartaoIdentificacao::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Esc goes back one level: from the settings to the actions, and from the actions out of the
    // dialog. The latter ends in reject, so the caller's code is kept.
    if (pnlOpcoes->isVisible())
        reject();
    else
        btnCancelarClick();
    return true;
}

void TfrmGeraCartaoIdentificacao::btnGerarCodigoCartaoClick()
{
    if (!TMessageUtil::Confirmar(
            QStringLiteral("Atenção! O sistema irá gerar o código de identificação para o usuário ") + Login
            + QStringLiteral(".") + QStringLiteral("\r") + QStringLiteral("Para que seja realizada a impressão é recomendada a ")
            + QStringLiteral("utilização de impressora a laser ou térmica.") + QStringLiteral("\r\r")
            + QStringLiteral("Deseja continuar?")))
        return;
    // Kept in a local until the preview has closed; the member still holds the previous code while
    // the card is shown.
    const int novo = cartaoIdentificacao::NovoCodigo(Codigo, Sorteio);
    const QString texto = cartaoIdentificacao::TextoCartao(novo, Login);

    const cartaoIdentificacao::TConfiguracao c = configuracaoDigitada();
    QPrinter impressora;
    // The fields are in centimetres and the page is in millimetres, hence the factor of 10: a
    // label of 8 by 3 cm gives a page of 80 by 30 mm.
    impressora.setPageSize(QPageSize(QSizeF(c.Largura * 10, c.Altura * 10), QPageSize::Millimeter));
    impressora.setPageOrientation(QPageLayout::Portrait);
    // QMarginsF takes left, top, right, bottom, an order different from that of the fields and of
    // configuracaoDigitada.
    impressora.setPageMargins(QMarginsF(c.MargemEsq * 10, c.MargemSup * 10, c.MargemDir * 10, c.MargemInf * 10),
                              QPageLayout::Millimeter);
    QPrintPreviewDialog preview(&impressora, this);
    preview.setObjectName(QStringLiteral("PreviewCartaoIdentificacao"));
    // Qt emits this whenever the pages have to be drawn, for the preview and again for the
    // printer, so the drawing must depend only on the text and the device it receives. Capturing
    // texto by reference works because the preview runs and ends inside this method.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&texto](QPrinter* p) {
        QPainter pintor(p);
        // The resolution is in dots per inch; dividing by 25.4 gives dots per millimetre, about
        // 11.81 at 300 dpi.
        DesenhaCartao(pintor, p->resolution() / 25.4, texto);
    });
    dialogoModal::executar(preview);

    // The code is taken once the preview closes, whether or not the card was printed, as the
    // result of the preview is not consulted.
    Codigo = novo;
    TMessageUtil::MostrarInformacao(
        QStringLiteral("O código de identificação foi gerado com sucesso. \rPor favor, clique no botão \"OK\" no "
                       "cadastro de usuários para salvar as alterações."));
    // GeraCartao tests for exactly this result before copying the code to the caller.
    done(mrYes);
}

// Draws the barcode from the painter's origin at a fixed physical size, whatever the device. At
// 300 dpi a module is 25.4 / 96 mm times 300 / 25.4 dots, or 3.125 dots, so a bar starting at
// module 2 and one module wide goes from 6.25 to 9.375.
void TfrmGeraCartaoIdentificacao::DesenhaCartao(QPainter& Pintor, double PontosPorMm, const QString& Texto)
{
    const QString modulos = codigoBarras128::ModulosB(Texto);
    const double largura = kModuloCartaoMm * PontosPorMm;
    const double altura = kAlturaBarrasCartaoMm * PontosPorMm;
    // An outline would widen each bar and narrow the gaps, changing the proportions a reader
    // relies on.
    Pintor.setPen(Qt::NoPen);
    Pintor.setBrush(Qt::black);
    for (const codigoBarras128::TBarra& barra : codigoBarras128::Barras(modulos))
        Pintor.drawRect(QRectF(barra.Inicio * largura, 0, barra.Largura * largura, altura));
}
