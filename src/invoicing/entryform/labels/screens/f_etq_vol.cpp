/*
 * Builds the label window's controls and passes clicks, edits and keys to the label engine, which
 * holds the grid data and decides what they do. The controls are registered under fixed names, and
 * the engine reads and writes them as text through those names. AtualizarGrade copies the engine's
 * grid into the table, while cursor moves and typed cells go back one at a time; atualizando_
 * keeps the copy from echoing. Button actions and keys run through protegido, which turns an
 * exception into a message.
 */
#include "invoicing/entryform/labels/screens/f_etq_vol.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/entryform/motor_dig_em_nf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

TFEtqVol::TFEtqVol(TMotorDigEmNf& Motor, QWidget* Pai)
    : TFrmBasico(Pai), TVisaoPorControles<IVisaoEtiquetasVolume>(controles_, *this)
{
    setObjectName(QStringLiteral("FEtqVol"));
    setWindowTitle(QStringLiteral("Emissão de Etiquetas de Volume de NF"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setGeometry(88, 103, 487, 385);
    // Created on the stack at each opening: closing must not free it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The controls come first, since the engine gets this window as its view. The slots read
    // etiquetas_ when a signal fires, so it may still be null while they are connected.
    montarTela();
    etiquetas_ = std::make_unique<TEtiquetasVolumeDigEmNf>(Motor, *this);
}

TFEtqVol::~TFEtqVol() = default;

void TFEtqVol::Executar(TMotorDigEmNf& Motor, QWidget* Pai)
{
    TFEtqVol janela(Motor, Pai);
    // Both preparing calls run before the modal loop and outside protegido, so an exception from
    // them reaches the caller and the window is not shown.
    janela.Etiquetas().BtEtqVolClick();
    janela.Etiquetas().FEtqVolActivate();
    dialogoModal::executar(janela);
}

void TFEtqVol::montarTela()
{
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("PEtqVol"));
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(painel);
    auto* coluna = new QVBoxLayout(painel);
    const auto registra = [this](QWidget* W, const char* Nome) {
        W->setObjectName(QLatin1String(Nome));
        controles_.Registrar(W);
        return W;
    };
    const auto edit = [&](const char* Nome, int Tamanho) {
        auto* e = new QLineEdit(painel);
        e->setMaxLength(Tamanho);
        registra(e, Nome);
        return e;
    };
    auto* datas = new QHBoxLayout;
    datas->addWidget(new QLabel(QStringLiteral("Período:"), painel));
    for (const char* nome : {"Dataini", "DataFim"}) {
        QLineEdit* e = edit(nome, 10);
        // With this mask an untouched date reads as "//", not as an empty text, because Qt drops
        // the blanks and keeps the separators.
        e->setInputMask(QStringLiteral("00/00/0000;_"));
        datas->addWidget(e);
    }
    coluna->addLayout(datas);

    auto* cliente = new QHBoxLayout;
    cliente->addWidget(new QLabel(QStringLiteral("Cliente:"), painel));
    QLineEdit* codCliente = edit("CodClienteEtq", 8);
    // Only digits are typed in the customer code.
    codCliente->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), codCliente));
    cliente->addWidget(codCliente);
    QLineEdit* nome = edit("MostraClienteEtq", 60);
    nome->setReadOnly(true);
    nome->setFocusPolicy(Qt::NoFocus);
    cliente->addWidget(nome, 1);
    cliente->addWidget(new QLabel(QStringLiteral("NF:"), painel));
    cliente->addWidget(edit("NumNf", 8));
    coluna->addLayout(cliente);

    auto* grupo = new QGroupBox(QStringLiteral("Modelo da Etiqueta"), painel);
    auto* linhaModelo = new QHBoxLayout(grupo);
    auto* padrao = new QRadioButton(QStringLiteral("Padrão"), grupo);
    auto* personalizado = new QRadioButton(QStringLiteral("Personalizado"), grupo);
    registra(padrao, "rbEtqPadrao");
    registra(personalizado, "rbEtqPerson");
    padrao->setChecked(true);
    linhaModelo->addWidget(padrao);
    linhaModelo->addWidget(personalizado);
    auto* codEtq = new QLineEdit(grupo);
    codEtq->setMaxLength(3);
    registra(codEtq, "CodEtq");
    linhaModelo->addWidget(codEtq);
    modelos_ = new QComboBox(grupo);
    registra(modelos_, "MostraEtq");
    linhaModelo->addWidget(modelos_, 1);
    auto* configurar = new QPushButton(QStringLiteral("Confi&gurar"), grupo);
    registra(configurar, "BtConfgEtqNf");
    linhaModelo->addWidget(configurar);
    coluna->addWidget(grupo);
    auto* doze = new QCheckBox(QStringLiteral("12 etiquetas por folha (89x23mm)"), painel);
    registra(doze, "ckEtiquetas");
    coluna->addWidget(doze);

    grade_ = new QTableWidget(painel);
    registra(grade_, "GridNf");
    grade_->verticalHeader()->hide();
    grade_->horizontalHeader()->hide();
    coluna->addWidget(grade_, 1);

    auto* botoes = new QHBoxLayout;
    const auto botao = [&](const char* Nome, const QString& Texto) {
        auto* b = new QPushButton(Texto, painel);
        // Enter walks through the controls here; an auto-default button of a dialog would be
        // pressed by it instead.
        b->setAutoDefault(false);
        registra(b, Nome);
        botoes->addWidget(b);
        return b;
    };
    QPushButton* filtrar = botao("BtFiltrar", QStringLiteral("&Processar"));
    QPushButton* emitir = botao("BtEmiteEtq", QStringLiteral("&Emitir Etq."));
    QPushButton* marcar = botao("BtMarcarEtq", QStringLiteral("&Marcar Todos"));
    QPushButton* limpar = botao("BtLimparEtq", QStringLiteral("&Limpar"));
    QPushButton* sair = botao("BtSairEtq", QStringLiteral("&Sair"));
    coluna->addLayout(botoes);
    auto* status = new QLabel(QStringLiteral("Emissão de Etiquetas de Volume"), painel);
    coluna->addWidget(status);

    // The returned lambda holds its own copy of Acao, as it must outlive montarTela, and runs it
    // inside protegido because an exception must not leave a Qt slot.
    const auto guarda = [this](std::function<void()> Acao) { return [this, Acao] { protegido(Acao); }; };
    connect(filtrar, &QPushButton::clicked, this, guarda([this] { etiquetas_->BtFiltrarClick(); }));
    connect(emitir, &QPushButton::clicked, this, guarda([this] { etiquetas_->BtEmiteEtqClick(); }));
    connect(marcar, &QPushButton::clicked, this, guarda([this] { etiquetas_->BtMarcarEtqClick(); }));
    connect(limpar, &QPushButton::clicked, this, guarda([this] { etiquetas_->BtLimparEtqClick(); }));
    connect(sair, &QPushButton::clicked, this, guarda([this] { etiquetas_->BtSairEtqClick(); }));
    connect(configurar, &QPushButton::clicked, this, guarda([this] { etiquetas_->BtConfgEtqNfClick(); }));
    connect(padrao, &QRadioButton::clicked, this, guarda([this] { etiquetas_->rbEtqPadraoClick(); }));
    connect(personalizado, &QRadioButton::clicked, this, guarda([this] { etiquetas_->rbEtqPersonClick(); }));
    // textEdited fires for typing but not for setText, so a code written by the program does not
    // trigger the change handlers.
    connect(codCliente, &QLineEdit::textEdited, this, guarda([this] { etiquetas_->CodClienteEtqChange(); }));
    connect(codEtq, &QLineEdit::textEdited, this, guarda([this] { etiquetas_->CodEtqChange(); }));
    connect(modelos_, qOverload<int>(&QComboBox::activated), this, [this](int Indice) {
        // The index fits both lists because AtualizarModelos fills the combo in the order of
        // ModelosEtiqueta; first is the model's code.
        if (Indice >= 0 && Indice < etiquetas_->ModelosEtiqueta().size())
            protegido([this, Indice] { etiquetas_->MostraEtqClick(etiquetas_->ModelosEtiqueta().at(Indice).first); });
    });
    connect(grade_, &QTableWidget::currentCellChanged, this, [this](int Linha, int Coluna) {
        // The row is -1 when the table has no current cell, and a refill can move the cursor by
        // itself; neither may overwrite the engine's cursor.
        if (!atualizando_ && Linha >= 0) {
            etiquetas_->DefinirCursorGrade(Linha, Coluna);
        }
    });
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this](int Linha, int Coluna) {
        etiquetas_->DefinirCursorGrade(Linha, Coluna);
        protegido([this] { etiquetas_->GridNfDblClick(); });
    });
    connect(grade_, &QTableWidget::cellChanged, this, &TFEtqVol::celulaEditada);
}

QString TFEtqVol::Texto(const QString& Controle) const
{
    if (Controle.startsWith(QLatin1String("rbEtq")))
        return static_cast<QRadioButton*>(controles_.Controle(Controle))->isChecked() ? QStringLiteral("S")
                                                                                       : QStringLiteral("N");
    if (Controle == QLatin1String("MostraEtq"))
        return modelos_->currentText();
    return TVisaoPorControles::Texto(Controle);
}

void TFEtqVol::DefinirTexto(const QString& Controle, const QString& Valor)
{
    if (Controle.startsWith(QLatin1String("rbEtq"))) {
        // Qt does not let the checked button of an exclusive group be unchecked, so "N" on it
        // changes nothing; writing "S" to the other button switches both.
        static_cast<QRadioButton*>(controles_.Controle(Controle))->setChecked(Valor == QLatin1String("S"));
        return;
    }
    if (Controle == QLatin1String("MostraEtq")) {
        modelos_->setCurrentIndex(modelos_->findText(Valor));
        return;
    }
    TVisaoPorControles::DefinirTexto(Controle, Valor);
}

void TFEtqVol::AtualizarModelos()
{
    modelos_->clear();
    for (const auto& [codigo, nome] : etiquetas_->ModelosEtiqueta())
        modelos_->addItem(nome, codigo);
    // Adding the first item to an empty combo selects it; -1 undoes that, so no model looks
    // chosen.
    modelos_->setCurrentIndex(-1);
}

void TFEtqVol::AtualizarGrade()
{
    const TEtiquetasVolumeDigEmNf::TGrade& g = etiquetas_->GridNf();
    // Resizing and setItem can emit currentCellChanged and cellChanged. With the flag set the
    // handlers ignore them, and the engine's cursor and cells stay as they are during the copy.
    atualizando_ = true;
    grade_->setColumnCount(g.ColCount);
    grade_->setRowCount(g.Linhas());
    for (int l = 0; l < g.Linhas(); ++l)
        for (int c = 0; c < g.ColCount; ++c) {
            // With ColCount 5, columns 0 to 4 are shown and just column 4 can be edited; data the
            // engine keeps in column 5 is not copied.
            auto* item = new QTableWidgetItem(g.Celula(c, l));
            // Only the last column is typed in, and never the headers.
            if (l == 0 || c != g.ColCount - 1)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grade_->setItem(l, c, item);
        }
    grade_->setColumnWidth(0, 45);
    // The engine's row can lie past the end after the grid shrinks; then the table's cursor is
    // left alone.
    if (g.Linha < g.Linhas())
        grade_->setCurrentCell(g.Linha, g.Coluna);
    atualizando_ = false;
}

void TFEtqVol::celulaEditada(int Linha, int Coluna)
{
    if (atualizando_ || Linha <= 0)
        return;
    etiquetas_->DefinirCelulaGrade(Coluna, Linha, grade_->item(Linha, Coluna)->text());
}

// Runs the check of the field being left and tells whether the focus may move on. NumNf and CodEtq
// run their handlers but cannot hold the focus, and a name not listed passes at once.
bool TFEtqVol::saiDoCampo(const QString& Campo)
{
    TEtiquetasVolumeDigEmNf& e = *etiquetas_;
    if (Campo == QLatin1String("Dataini"))
        return e.DatainiExit2();
    if (Campo == QLatin1String("DataFim"))
        return e.DataFimExit2();
    if (Campo == QLatin1String("CodClienteEtq")) {
        // If the check sent the focus elsewhere, returning true would make the caller step on from
        // that new control.
        const QString antes = Focado();
        const bool ok = e.CodClienteEtqExit2();
        return ok && Focado() == antes;  // the check moved the focus itself
    }
    if (Campo == QLatin1String("NumNf"))
        e.NumNfExit();
    if (Campo == QLatin1String("CodEtq"))
        e.CodEtqonchange();
    return true;
}

void TFEtqVol::protegido(const std::function<void()>& Acao)
{
    // An exception ends the action where it stood, and steps already done are not undone here; one
    // not derived from std::exception passes through.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

bool TFEtqVol::FormKeyDown(QKeyEvent* Evento)
{
    bool tratada = false;
    protegido([&] { tratada = teclaDaJanela(Evento); });
    return tratada;
}

bool TFEtqVol::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // A released key is forgotten by the dialog's checks as well.
    if (Evento->type() == QEvent::KeyRelease && Objeto->isWidgetType()
        && (Objeto == this || isAncestorOf(static_cast<QWidget*>(Objeto))))
        etiquetas_->FEtqVolKeyUp();
    return TFrmBasico::eventFilter(Objeto, Evento);
}

bool TFEtqVol::teclaDaJanela(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    const QString campo = Focado();
    const bool naGrade = campo == QLatin1String("GridNf");
    // Enter (13) and Space (32) belong to the grid; they return here, before FEtqVolKeyDown could
    // turn Enter into a move to the next control.
    if (naGrade && (tecla == 13 || tecla == 32)) {
        etiquetas_->DefinirUltimaTecla(tecla);
        etiquetas_->GridNfKeyDown(tecla);
        return true;
    }
    const QString digitado = Evento->text();
    // Returning true swallows a character the cell refuses. Backspace is not printable, so it goes
    // on without asking GridNfKeyPress.
    if (naGrade && !digitado.isEmpty() && digitado.at(0).isPrint() && !etiquetas_->GridNfKeyPress(digitado.at(0)))
        return true;
    const auto acao = etiquetas_->FEtqVolKeyDown(tecla, naGrade, campo == QLatin1String("MostraEtq"));
    if (acao == TEtiquetasVolumeDigEmNf::TAcaoTecla::ProximoControle) {
        // The focus advances only if the field's check lets it; a refusal by return value still
        // clears the last key.
        if (saiDoCampo(campo))
            FocaProximo(true);
        etiquetas_->DefinirUltimaTecla(0);
        return true;
    }
    if (acao == TEtiquetasVolumeDigEmNf::TAcaoTecla::ControleAnterior) {
        FocaProximo(false);
        return true;
    }
    // An Escape (27) that gets this far counts as handled; a dialog left to its default would
    // close on it.
    return tecla == 27;
}
