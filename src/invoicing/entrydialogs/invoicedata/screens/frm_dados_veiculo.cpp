/*
 * Edits the vehicle data of one product on a form whose widgets are mirrored by the plain
 * structure TCamposVeiculo. Carrega turns the model into that structure and mostraCampos shows it;
 * Campos reads the widgets back for the dadosVeiculo functions, which check the values and build
 * the default text. OK keeps the checked values in lidos_, and Executar writes them to the model
 * only after the dialog is accepted. controles_ finds a widget by its object name, so a refusal
 * can point to the field it concerns.
 */
#include "invoicing/entrydialogs/invoicedata/screens/frm_dados_veiculo.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;


// montaTela must come first, because the lines after it use the widgets it creates.
TFrmDadosVeiculo::TFrmDadosVeiculo(const QString& CodProd, const QString& Descricao, bool Editavel, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono)
{
    montaTela();
    lblInfoProduto->setText(u"Produto: "_s + CodProd + u" - "_s + Descricao);
    mostraCampos({});
    // The search is recursive, so labels and inner widgets are switched too. In read-only mode the
    // exit button and the product label stay enabled, and the disabled btnOk later tells fechar
    // that nothing can have been edited.
    for (QWidget* w : findChildren<QWidget*>())
        if (w != btnSair && w != lblInfoProduto)
            w->setEnabled(Editavel);
}

// Answers true only when the values were written to Veiculo; after a cancel it is left as it came.
// Failures while loading, showing or writing all leave as one Exception with the original message
// and class name.
bool TFrmDadosVeiculo::Executar(TPedidoiVeiculo& Veiculo, const QString& CodProd, const QString& Descricao,
                                bool Editavel)
{
    try {
        TFrmDadosVeiculo tela(CodProd, Descricao, Editavel);
        tela.Carrega(Veiculo);
        if (dialogoModal::executar(tela) != QDialog::Accepted)
            return false;
        // lidos_ was filled by btnOkClick before it accepted, so these are the values that passed
        // the check.
        dadosVeiculo::Grava(tela.lidos_, Veiculo);
        return true;
    } catch (const std::exception& e) {
        // Only exceptions derived from EMovanta can tell their class name; the others are reported
        // as "Exception".
        const auto* propria = dynamic_cast<const EMovanta*>(&e);
        throw Exception(u"Houve um erro ao retornar os dados do veículo.\r"_s + MensagemDe(e) + u"\r"_s +
                        QString::fromLatin1(propria ? propria->ClassName() : "Exception"));
    }
}

// Creates the widgets, then places them. Qt's tab chain follows the order of creation, while the
// place on screen follows the calls to poe: edtNumeroMotor is created right after
// cmbTipoCombustivel but is placed after edtDistEntreEixos. Changing either order changes only
// that aspect.
void TFrmDadosVeiculo::montaTela()
{
    using namespace dadosVeiculo;
    setObjectName(u"FrmDadosVeiculo"_s);
    setWindowTitle(u"Informações sobre o veículo"_s);
    auto* layout = new QVBoxLayout(this);
    lblInfoProduto = new QLabel(this);
    lblInfoProduto->setObjectName(u"lblInfoProduto"_s);
    layout->addWidget(lblInfoProduto);
    auto* grade = new QGridLayout;
    int posicao = 0;
    // Places label and control as a pair, three pairs to a row. Position 7 gives row 2, with the
    // label in column 2 and the control in column 3. The object name must be set before this call,
    // as it becomes the key in controles_.
    const auto poe = [&](const QString& Rotulo, QWidget* Controle) {
        controles_.insert(Controle->objectName(), Controle);
        grade->addWidget(new QLabel(Rotulo, this), posicao / 3, (posicao % 3) * 2);
        grade->addWidget(Controle, posicao / 3, (posicao % 3) * 2 + 1);
        ++posicao;
        Controle->installEventFilter(this);
    };
    const auto lista = [&](const QString& Nome, const QStringList& Itens) {
        auto* c = new QComboBox(this);
        c->setObjectName(Nome);
        c->addItems(Itens);
        // A combo box selects its first item when filled; -1 leaves it with nothing chosen.
        c->setCurrentIndex(-1);
        return c;
    };
    const auto texto = [&](const QString& Nome, int Tamanho, bool Maiusculas) {
        auto* e = new QLineEdit(this);
        e->setObjectName(Nome);
        e->setMaxLength(Tamanho);
        if (Maiusculas)
            TFuncoesTela::ManterMaiusculas(e);
        return e;
    };
    // The numeric fields take digits (and the decimal comma when they have
    // decimals); the minus sign never gets in.
    const auto numero = [&](const QString& Nome, int Digitos, bool Decimais) {
        auto* e = new QLineEdit(this);
        e->setObjectName(Nome);
        // With decimals Digitos is not used: up to four digits are taken on each side of the
        // comma, so "12,5" fits and "12345" does not. Without them, 5 gives at most five digits.
        // An empty field matches both patterns.
        const QString padrao = Decimais ? u"[0-9]{0,4}(,[0-9]{0,4})?"_s : u"[0-9]{0,%1}"_s.arg(Digitos);
        // The validator limits what is typed; text set by code, as in mostraCampos, is not held
        // back by it.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(padrao), e));
        return e;
    };
    cmbTipoOperacao = lista(u"cmbTipoOperacao"_s, TiposOperacao());
    edtChassi = texto(u"edtChassi"_s, 17, true);
    edtCor = texto(u"edtCor"_s, 4, true);
    edtDescCor = texto(u"edtDescCor"_s, 40, true);
    edtPotencia = numero(u"edtPotencia"_s, 5, false);
    edtCilindradas = numero(u"edtCilindradas"_s, 5, false);
    edtPesoLiquido = numero(u"edtPesoLiquido"_s, 4, true);
    edtPesoBruto = numero(u"edtPesoBruto"_s, 4, true);
    edtSerie = texto(u"edtSerie"_s, 9, true);
    cmbTipoCombustivel = lista(u"cmbTipoCombustivel"_s, Combustiveis());
    edtNumeroMotor = texto(u"edtNumeroMotor"_s, 21, true);
    edtCapMaximaTracao = numero(u"edtCapMaximaTracao"_s, 4, true);
    edtDistEntreEixos = numero(u"edtDistEntreEixos"_s, 5, false);
    edtAnoModeloFabricacao = numero(u"edtAnoModeloFabricacao"_s, 4, false);
    edtAnoFabricacao = numero(u"edtAnoFabricacao"_s, 4, false);
    edtTipoPintura = texto(u"edtTipoPintura"_s, 1, true);
    cmbTipoVeiculo = lista(u"cmbTipoVeiculo"_s, TiposVeiculo());
    cmbEspecieVeiculo = lista(u"cmbEspecieVeiculo"_s, Especies());
    cmbCondicaoVIN = lista(u"cmbCondicaoVIN"_s, CondicoesVIN());
    cmbCondicaoVIN->setToolTip(u"Informa-se o veículo tem VIN (chassi) remarcado"_s);
    cmbCondicaoVeiculo = lista(u"cmbCondicaoVeiculo"_s, CondicoesVeiculo());
    edtCodMarcaModelo = texto(u"edtCodMarcaModelo"_s, 6, true);
    // Any character except the minus sign is taken, within the six allowed by the maximum length.
    edtCodMarcaModelo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[^-]*"_s), edtCodMarcaModelo));
    cmbCodigoCor = lista(u"cmbCodigoCor"_s, CoresDenatran());
    cmbCodigoCor->setToolTip(u"Segundo as regras de pré-cadastro do DENATRAN (v2.0)"_s);
    edtLotacao = numero(u"edtLotacao"_s, 3, false);
    cmbRestricao = lista(u"cmbRestricao"_s, Restricoes());
    // The order of these calls is the order on screen, from left to right and then down; the 24
    // fields take eight rows.
    poe(u"Tipo de operação"_s, cmbTipoOperacao);
    poe(u"Chassi"_s, edtChassi);
    poe(u"Cor"_s, edtCor);
    poe(u"Descrição da cor"_s, edtDescCor);
    poe(u"Potência motor (cv)"_s, edtPotencia);
    poe(u"Cilindradas"_s, edtCilindradas);
    poe(u"Peso líquido"_s, edtPesoLiquido);
    poe(u"Peso bruto"_s, edtPesoBruto);
    poe(u"Série"_s, edtSerie);
    poe(u"Tipo de combustível"_s, cmbTipoCombustivel);
    poe(u"Capacidade máxima de tração"_s, edtCapMaximaTracao);
    poe(u"Distância entre eixos"_s, edtDistEntreEixos);
    poe(u"Número do motor"_s, edtNumeroMotor);
    poe(u"Ano modelo de fabricação"_s, edtAnoModeloFabricacao);
    poe(u"Ano de fabricação"_s, edtAnoFabricacao);
    poe(u"Tipo pintura"_s, edtTipoPintura);
    poe(u"Tipo de veículo"_s, cmbTipoVeiculo);
    poe(u"Espécie de veículo"_s, cmbEspecieVeiculo);
    poe(u"Condição do VIN"_s, cmbCondicaoVIN);
    poe(u"Condição do veículo"_s, cmbCondicaoVeiculo);
    poe(u"Código da marca/modelo"_s, edtCodMarcaModelo);
    poe(u"Código da cor"_s, cmbCodigoCor);
    poe(u"Capacidade máxima de lotação"_s, edtLotacao);
    poe(u"Restrição"_s, cmbRestricao);
    layout->addLayout(grade);

    auto* info = new QHBoxLayout;
    info->addWidget(new QLabel(u"Informações adicionais do produto"_s, this));
    btnInfoAdicProduto = new QToolButton(this);
    btnInfoAdicProduto->setObjectName(u"btnInfoAdicProduto"_s);
    btnInfoAdicProduto->setToolTip(u"Gerar informação adicional padrão"_s);
    info->addWidget(btnInfoAdicProduto);
    info->addStretch();
    lblContador = new QLabel(u"Restam 500/500 caracteres"_s, this);
    lblContador->setObjectName(u"lblContador"_s);
    info->addWidget(lblContador);
    layout->addLayout(info);
    memoInfoAdicProduto = new QPlainTextEdit(this);
    memoInfoAdicProduto->setObjectName(u"memoInfoAdicProduto"_s);
    // The memo does not go through poe, so its filter and its entry in controles_ are set by hand;
    // without the entry a refusal naming it would find no widget.
    memoInfoAdicProduto->installEventFilter(this);
    controles_.insert(memoInfoAdicProduto->objectName(), memoInfoAdicProduto);
    layout->addWidget(memoInfoAdicProduto);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOk = new QPushButton(u"&OK"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnLimpar = new QPushButton(u"&Limpar"_s, this);
    btnLimpar->setObjectName(u"btnLimpar"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    btnSair->setToolTip(u"<ESC> Sair"_s);
    // Without this, Enter could press a button of the dialog instead of moving on from the field.
    for (QPushButton* b : {btnOk, btnLimpar, btnSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);

    connect(btnOk, &QPushButton::clicked, this, &TFrmDadosVeiculo::btnOkClick);
    connect(btnLimpar, &QPushButton::clicked, this, &TFrmDadosVeiculo::btnLimparClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnInfoAdicProduto, &QToolButton::clicked, this, &TFrmDadosVeiculo::btnInfoAdicProdutoClick);
    connect(memoInfoAdicProduto, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = memoInfoAdicProduto->toPlainText();
        // A lone line break counts as no text. clear() emits this signal again with an empty text,
        // and that second pass updates the counter, so this one stops here.
        if (t == QLatin1String("\n")) {
            memoInfoAdicProduto->clear();
            return;
        }
        lblContador->setText(dadosVeiculo::Contador(t));
    });
}

// Only reads the vehicle; the form works on a copy of its values.
void TFrmDadosVeiculo::Carrega(const TPedidoiVeiculo& Veiculo) { mostraCampos(dadosVeiculo::Carrega(Veiculo)); }

// Counterpart of Campos: a field added to the form must be handled in both, or its value is lost
// between loading and OK. An index of -1 leaves a combo without a choice, and a text longer than
// the field's maximum length is cut by setText.
void TFrmDadosVeiculo::mostraCampos(const dadosVeiculo::TCamposVeiculo& c)
{
    cmbTipoOperacao->setCurrentIndex(c.TipoOperacao);
    edtChassi->setText(c.Chassi);
    edtCor->setText(c.Cor);
    edtDescCor->setText(c.DescCor);
    edtPotencia->setText(c.Potencia);
    edtCilindradas->setText(c.Cilindradas);
    edtPesoLiquido->setText(c.PesoLiquido);
    edtPesoBruto->setText(c.PesoBruto);
    edtSerie->setText(c.Serie);
    cmbTipoCombustivel->setCurrentIndex(c.TipoCombustivel);
    edtNumeroMotor->setText(c.NumeroMotor);
    edtCapMaximaTracao->setText(c.CapMaximaTracao);
    edtDistEntreEixos->setText(c.DistEntreEixos);
    edtAnoModeloFabricacao->setText(c.AnoModeloFabricacao);
    edtAnoFabricacao->setText(c.AnoFabricacao);
    edtTipoPintura->setText(c.TipoPintura);
    cmbTipoVeiculo->setCurrentIndex(c.TipoVeiculo);
    cmbEspecieVeiculo->setCurrentIndex(c.EspecieVeiculo);
    cmbCondicaoVIN->setCurrentIndex(c.CondicaoVIN);
    cmbCondicaoVeiculo->setCurrentIndex(c.CondicaoVeiculo);
    edtCodMarcaModelo->setText(c.CodMarcaModelo);
    cmbCodigoCor->setCurrentIndex(c.CodigoCor);
    edtLotacao->setText(c.Lotacao);
    cmbRestricao->setCurrentIndex(c.Restricao);
    // Setting the text also fires textChanged, which brings the character counter up to date.
    memoInfoAdicProduto->setPlainText(c.InfoAdicProduto);
}

// Returns the form as it stands, with no check or conversion: combos as list indices, -1 for no
// choice, and numbers as the typed text.
dadosVeiculo::TCamposVeiculo TFrmDadosVeiculo::Campos() const
{
    dadosVeiculo::TCamposVeiculo c;
    c.TipoOperacao = cmbTipoOperacao->currentIndex();
    c.Chassi = edtChassi->text();
    c.Cor = edtCor->text();
    c.DescCor = edtDescCor->text();
    c.Potencia = edtPotencia->text();
    c.Cilindradas = edtCilindradas->text();
    c.PesoLiquido = edtPesoLiquido->text();
    c.PesoBruto = edtPesoBruto->text();
    c.Serie = edtSerie->text();
    c.TipoCombustivel = cmbTipoCombustivel->currentIndex();
    c.NumeroMotor = edtNumeroMotor->text();
    c.CapMaximaTracao = edtCapMaximaTracao->text();
    c.DistEntreEixos = edtDistEntreEixos->text();
    c.AnoModeloFabricacao = edtAnoModeloFabricacao->text();
    c.AnoFabricacao = edtAnoFabricacao->text();
    c.TipoPintura = edtTipoPintura->text();
    c.TipoVeiculo = cmbTipoVeiculo->currentIndex();
    c.EspecieVeiculo = cmbEspecieVeiculo->currentIndex();
    c.CondicaoVIN = cmbCondicaoVIN->currentIndex();
    c.CondicaoVeiculo = cmbCondicaoVeiculo->currentIndex();
    c.CodMarcaModelo = edtCodMarcaModelo->text();
    c.CodigoCor = cmbCodigoCor->currentIndex();
    c.Lotacao = edtLotacao->text();
    c.Restricao = cmbRestricao->currentIndex();
    c.InfoAdicProduto = memoInfoAdicProduto->toPlainText();
    return c;
}

// Shows a refusal and answers true so that the caller stops; an empty one answers false with no
// message.
bool TFrmDadosVeiculo::recusa(const dadosVeiculo::TRecusa& Recusa)
{
    if (Recusa.vazia())
        return false;
    // A name not in controles_ gives null, and the alert then gets no control. A disabled control
    // is not passed either.
    QWidget* controle = controles_.value(Recusa.Controle);
    TMessageUtil::MostrarAlerta(Recusa.Mensagem, controle && controle->isEnabled() ? controle : nullptr);
    return true;
}

void TFrmDadosVeiculo::btnOkClick()
{
    // The form is read once, so the values checked are exactly those kept.
    const dadosVeiculo::TCamposVeiculo c = Campos();
    if (recusa(dadosVeiculo::Verifica(c)))
        return;
    // Must be set before accept(), because Executar reads lidos_ once the dialog has closed.
    lidos_ = c;
    accept();
}

// Asks only if something is filled in. Just the form is emptied; the vehicle changes only if OK
// follows.
void TFrmDadosVeiculo::btnLimparClick()
{
    if (dadosVeiculo::DadosPreenchidos(Campos()) &&
        !TMessageUtil::Confirmar(u"Deseja limpar as informações do veículo?"_s))
        return;
    mostraCampos({});
    cmbTipoOperacao->setFocus();
}

void TFrmDadosVeiculo::btnInfoAdicProdutoClick()
{
    // A memo with nothing but spaces or line breaks counts as empty and is replaced without
    // asking.
    if (!memoInfoAdicProduto->toPlainText().trimmed().isEmpty() &&
        !TMessageUtil::Confirmar(u"Já existem informações adicionais configuradas.\rDeseja substituir pela "
                                 "informação padrão?"_s))
        return;
    // The text is built from what is on the form at this moment, before any check by OK.
    memoInfoAdicProduto->setPlainText(dadosVeiculo::InfoAdicionalPadrao(Campos()));
}

// The tests run from left to right and stop at the first true one, so a read-only or empty form
// closes without the question.
void TFrmDadosVeiculo::fechar()
{
    if (!btnOk->isEnabled() || !dadosVeiculo::DadosPreenchidos(Campos()) ||
        TMessageUtil::Confirmar(u"Deseja fechar a tela de veículos?"_s))
        reject();
}

void TFrmDadosVeiculo::keyPressEvent(QKeyEvent* Evento)
{
    // Handled before the base class, since a QDialog rejects on Escape by itself and the question
    // would be skipped.
    if (Evento->key() == Qt::Key_Escape) {
        fechar();
        return;
    }
    TDialogoTeclas::keyPressEvent(Evento);
}

bool TFrmDadosVeiculo::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        auto* controle = qobject_cast<QWidget*>(Objeto);
        // A field left with Enter is checked alone; the memo takes Enter as
        // a line break.
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && controle && Objeto != memoInfoAdicProduto &&
            controles_.contains(controle->objectName())) {
            // The single field is checked with the whole form at hand. A refusal leaves the focus
            // where it is; otherwise it moves to the next widget in the tab chain. Leaving by Tab
            // or mouse skips this check, and OK verifies the form in any case.
            if (!recusa(dadosVeiculo::VerificaCampo(controle->objectName(), Campos())))
                focusNextChild();
            // The key is used up even after a refusal, so the same Enter is not handled a second
            // time by the field or the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}
