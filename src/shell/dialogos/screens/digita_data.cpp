/*
 * Asks for a period and writes it into the caller's TPeriodoDigitado, which the dialog reaches
 * through periodo_. Executa keeps the open dialog in Instancia(), and done or the destructor lets
 * go of it. Ok runs ValidaDataFim, which first runs ValidaDataIni, and only then fills the period,
 * so the caller sees either two checked dates or two empty texts from a newly made dialog.
 */
#include "shell/dialogos/screens/digita_data.h"

#include "core/datas/rotinas_data.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "core/validacoes/validacoes.h"
#include "shell/dialogos/screens/botoes_dialogo.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The input mask leaves its slashes in the text even when nothing is typed, so the edit counts as
// blank when it holds no digit.
bool dataEmBranco(const QLineEdit* Edit)
{
    for (const QChar c : Edit->text())
        if (c.isDigit())
            return false;
    return true;
}

// Completes and checks a date edit; an empty one takes Padrao first.
bool validaDataPeriodo(QLineEdit* Edit, const QString& Padrao, const QString& Rotulo)
{
    if (dataEmBranco(Edit))
        Edit->setText(Padrao);
    // The date is completed before it is checked, and the resulting text goes back into the edit
    // whether or not the check passes.
    QString texto = FCompletaData(Edit->text());
    const bool ok = FValidaData(texto, Edit->isEnabled(), Rotulo, false, Edit);
    Edit->setText(texto);
    return ok;
}

}  // namespace

QPointer<TFDigitaData>& TFDigitaData::Instancia()
{
    // The guarded pointer becomes null by itself when the dialog is destroyed, so it can't be left
    // pointing at a freed one.
    static QPointer<TFDigitaData> f;
    return f;
}

void TFDigitaData::Executa(TPeriodoDigitado& Periodo, QWidget* Pai)
{
    if (!Instancia())
        Instancia() = new TFDigitaData(Periodo, Pai);
    // A dialog already held may still point at an earlier caller's period; a new one has this
    // pointer from its constructor.
    Instancia()->periodo_ = &Periodo;
    dialogoModal::executar(*Instancia());
}

TFDigitaData::TFDigitaData(TPeriodoDigitado& Periodo, QWidget* Pai) : TFrmBasico(Pai), periodo_(&Periodo)
{
    setObjectName(QStringLiteral("FDigitaData"));
    setWindowTitle(QStringLiteral("Digite um período"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Cleared at once because closing the window or pressing Esc doesn't pass through Cancelar;
    // the caller then still finds an empty period.
    periodo_->DataIni.clear();
    periodo_->DataFim.clear();
    auto* layout = new QVBoxLayout(this);
    auto* datas = new QHBoxLayout;
    const auto data = [this](const char* Nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(Nome));
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        return e;
    };
    edtDataIni = data("edtDataIni");
    edtDataFim = data("edtDataFim");
    datas->addWidget(new QLabel(QStringLiteral("Período de "), this));
    datas->addWidget(edtDataIni);
    datas->addWidget(new QLabel(QStringLiteral("a"), this));
    datas->addWidget(edtDataFim);
    layout->addLayout(datas);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = PNovoBotaoLinha(this, botoes, "BtOk", QStringLiteral("&OK"));
    BtCancelar = PNovoBotaoLinha(this, botoes, "BtCancelar", QStringLiteral("&Cancelar"));
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    PCentralizaForm(this);
}

TFDigitaData::~TFDigitaData()
{
    // Covers a dialog destroyed without going through done. The comparison keeps it from dropping
    // another dialog held by then.
    if (Instancia() == this)
        Instancia() = nullptr;
}

void TFDigitaData::done(int Resultado)
{
    // Accepting and rejecting both end here. The dialog is let go before the base class closes it,
    // so a later Executa doesn't reuse one that is about to free itself.
    if (Instancia() == this)
        Instancia() = nullptr;
    TFrmBasico::done(Resultado);
}

bool TFDigitaData::ValidaDataIni()
{
    return validaDataPeriodo(edtDataIni, QStringLiteral("01/01/1950"), QStringLiteral("Data Inicial"));
}

bool TFDigitaData::ValidaDataFim()
{
    if (!ValidaDataIni())
        return false;
    if (!validaDataPeriodo(edtDataFim, QStringLiteral("31/12/2099"), QStringLiteral("Data Final")))
        return false;
    // Compared as dates because day-first texts don't sort by time: "01/02/2024" comes before
    // "31/01/2024" as text but is the later day. Equal dates pass, giving a period of one day.
    const QDate inicio = QDate::fromString(edtDataIni->text(), QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(edtDataFim->text(), QStringLiteral("dd/MM/yyyy"));
    if (fim < inicio) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A Data Final não pode ser menor que a Data Inicial!"));
        edtDataFim->clear();
        edtDataFim->setFocus();
        return false;
    }
    return true;
}

void TFDigitaData::Ok()
{
    // The start needs no call of its own here, as ValidaDataFim checks it first. A refused date
    // leaves the dialog open and the period untouched.
    if (!ValidaDataFim())
        return;
    periodo_->DataIni = edtDataIni->text();
    periodo_->DataFim = edtDataFim->text();
    accept();
}

void TFDigitaData::Cancelar()
{
    periodo_->DataIni.clear();
    periodo_->DataFim.clear();
    reject();
}

bool TFDigitaData::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    // Enter on a date edit checks it before anything else; a refused date uses the key up, so the
    // base class doesn't act on it. On the end edit this checks the start as well.
    if ((foco == edtDataIni && !ValidaDataIni()) || (foco == edtDataFim && !ValidaDataFim())) {
        Tecla = 0;
        return true;
    }
    if (PEnterPressionaBotao(foco, Tecla))
        return true;
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFDigitaData::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Esc works in two steps: with a digit in either edit it empties both, and only with both
    // blank does it close the dialog.
    if (dataEmBranco(edtDataIni) && dataEmBranco(edtDataFim)) {
        close();
        return true;
    }
    edtDataIni->clear();
    edtDataFim->clear();
    return true;
}
