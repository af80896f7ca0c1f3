#include "core/screens/funcoes_tela.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/formato_br.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QWheelEvent>
#include <optional>

namespace {

const QString tituloAlerta = QStringLiteral("Alerta");

// The text of a date edit as the user sees it: a masked edit shows its
// blanks and separators.
QString textoEdit(const QLineEdit* e)
{
    return e->inputMask().isEmpty() ? e->text() : e->displayText();
}

bool emBranco(const QString& texto)
{
    for (QChar c : texto)
        if (c != u' ' && c != u'/' && c != u'_')
            return false;
    return true;
}

std::optional<QDate> data(const QString& texto)
{
    return emBranco(texto) ? std::nullopt : conversaoTexto::lerData(texto);
}

// The first letter upper case, the rest lower case.
QString capitalizar(const QString& texto)
{
    return texto.left(1).toUpper() + texto.mid(1).toLower();
}

void alertar(const QString& mensagem, QWidget* controle)
{
    TMessageUtil::MostrarAlerta(mensagem, controle, tituloAlerta);
}

}  // namespace

void TFuncoesTela::MostrarPagina(QWidget* Controle)
{
    QWidget* pagina = Controle->parentWidget();
    if (!pagina)
        return;
    auto* pilha = qobject_cast<QStackedWidget*>(pagina->parentWidget());
    auto* abas = pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr;
    if (abas && abas->indexOf(pagina) >= 0)
        abas->setCurrentWidget(pagina);
}

bool TFuncoesTela::ValidarData(QLineEdit* Edit, const QString& Rotulo, bool PermiteVazio, int AnoPivo)
{
    if (!Edit->isEnabled())
        return true;
    const QString completo = TFuncoes::CompletarData(textoEdit(Edit), AnoPivo);
    Edit->setText(completo);
    if (const auto d = data(completo)) {
        Edit->setText(formatoBR::data(*d));
        return true;
    }
    if (emBranco(completo)) {
        if (PermiteVazio)
            return true;
        TFuncoesTela::MostrarPagina(Edit);
        alertar(Rotulo + QStringLiteral(" não pode ficar em branco. "), Edit);
        return false;
    }
    TFuncoesTela::MostrarPagina(Edit);
    Edit->clear();
    alertar(Rotulo + QStringLiteral(" inválida. "), Edit);
    return false;
}

bool TFuncoesTela::ValidarPeriodo(QLineEdit* EditInicio, QLineEdit* EditFim, const QString& RotuloInicio,
                                  const QString& RotuloFim, const QString& Qual, int AnoPivo, bool ConferirOrdem)
{
    if (!EditInicio->isEnabled() || !EditFim->isEnabled())
        return true;
    const bool peloInicio = Qual == QLatin1String("Ini");
    const bool peloFim = Qual == QLatin1String("Fim");
    const QString inicio = TFuncoes::CompletarData(textoEdit(EditInicio), AnoPivo);
    EditInicio->setText(inicio);
    const QString fim = TFuncoes::CompletarData(textoEdit(EditFim), AnoPivo);
    EditFim->setText(fim);

    // The side being left must hold a date; the other side is checked when
    // the user leaves it.
    const auto exigir = [](QLineEdit* edit, const QString& texto, const QString& rotulo) {
        if (emBranco(texto)) {
            alertar(capitalizar(rotulo) + QStringLiteral(" não pode ficar em branco."), edit);
        } else {
            edit->clear();
            alertar(capitalizar(rotulo) + QStringLiteral(" inválida."), edit);
        }
        return false;
    };
    const auto dataInicio = data(inicio);
    if (!dataInicio)
        return peloInicio ? exigir(EditInicio, inicio, RotuloInicio) : true;
    const auto dataFim = data(fim);
    if (!dataFim)
        return peloFim ? exigir(EditFim, fim, RotuloFim) : true;

    if (peloInicio && ConferirOrdem && *dataFim < *dataInicio) {
        EditInicio->clear();
        alertar(capitalizar(RotuloInicio) + (QStringLiteral(" não pode ser maior que ") + RotuloFim).toLower()
                    + QStringLiteral("."),
                EditInicio);
        return false;
    }
    if (peloFim && *dataFim < *dataInicio) {
        EditFim->clear();
        alertar(capitalizar(RotuloFim) + (QStringLiteral(" não pode ser menor que ") + RotuloInicio).toLower()
                    + QStringLiteral("."),
                EditFim);
        return false;
    }
    return true;
}

void TFuncoesTela::CentralizarForm(QWidget* Form)
{
    if (!Form)
        return;
    QWidget* referencia = nullptr;
    if (Form->isWindow()) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != Form && qobject_cast<QMainWindow*>(w)) {
                referencia = w;
                break;
            }
    } else if (Form->window() != Form) {
        referencia = Form->window();
    }
    if (!referencia)
        return;
    const QSize tamanho = referencia->frameGeometry().size();
    Form->move(tamanho.width() / 2 - Form->width() / 2, tamanho.height() / 2 - Form->height() / 2);
}

void TFuncoesTela::TratarRodaMouse(QEvent* Evento, bool& Tratada)
{
    if (!Evento || Evento->type() != QEvent::Wheel)
        return;
    const auto* roda = static_cast<QWheelEvent*>(Evento);
    const int tecla = roda->angleDelta().y() <= 0 ? Qt::Key_Down : Qt::Key_Up;
    if (QWidget* foco = QApplication::focusWidget()) {
        QKeyEvent seta(QEvent::KeyPress, tecla, Qt::NoModifier);
        QCoreApplication::sendEvent(foco, &seta);
    }
    Tratada = true;
}

bool TFuncoesTela::VerificarImpressoraPadrao(bool Exibir, int Documento)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        return true;
    if (Exibir) {
        QString documento;
        switch (Documento) {
        case 0: documento = QStringLiteral("NF-e"); break;
        case 1: documento = QStringLiteral("NFC-e"); break;
        case 4: documento = QStringLiteral("NFS-e"); break;
        default: break;
        }
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não foi possível acessar a impressora padrão necessária para   \rprosseguir com a emissão/impressão da ") + documento + QStringLiteral(".      ") + QStringLiteral("\r\r")
            + QStringLiteral("Antes de continuar, verifique os seguintes itens:              ") + QStringLiteral("\r\r")
            + QStringLiteral("- Se há uma impressora padrão instalada.                       ") + QStringLiteral("\r")
            + QStringLiteral("- Se há permissão do usuário para usar a impressora.           ") + QStringLiteral("\r")
            + QStringLiteral("- Se a impressora está corretamente conectada e configurada.   ") + QStringLiteral("\r\r")
            + QStringLiteral("Defina uma outra impressora como padrão e saia do sistema para ") + QStringLiteral("\r")
            + QStringLiteral("validar a mudança.                                             "));
    }
    return false;
}

bool TTratadorRodaMouse::eventFilter(QObject* Destino, QEvent* Evento)
{
    bool tratada = false;
    TFuncoesTela::TratarRodaMouse(Evento, tratada);
    return tratada || QObject::eventFilter(Destino, Evento);
}

void TFuncoesTela::ManterMaiusculas(QLineEdit* Edit)
{
    QObject::connect(Edit, &QLineEdit::textEdited, Edit, [Edit](const QString& Texto) {
        const QString maiusculas = Texto.toUpper();
        if (maiusculas != Texto) {
            const int cursor = Edit->cursorPosition();
            Edit->setText(maiusculas.left(Edit->maxLength()));
            Edit->setCursorPosition(cursor);
        }
    });
}

bool TFuncoesTela::PressionarSeDisponivel(QPushButton* Botao)
{
    if (!Botao->isEnabled() || !Botao->isVisible())
        return false;
    Botao->click();
    return true;
}

void TFuncoesTela::PrepararGradeLeitura(QTableWidget* Grade)
{
    Grade->verticalHeader()->setDefaultSectionSize(18);
    Grade->verticalHeader()->hide();
    Grade->horizontalHeader()->setStretchLastSection(true);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
}

void TFuncoesTela::PreencherGradeLeitura(QTableWidget* Grade, const QList<QStringList>& Linhas)
{
    Grade->setRowCount(int(Linhas.size()));
    for (int l = 0; l < Linhas.size(); ++l)
        for (int c = 0; c < Grade->columnCount(); ++c)
            Grade->setItem(l, c, new QTableWidgetItem(Linhas[l].value(c)));
}

void TFuncoesTela::CursorEspera(bool Sim)
{
    if (Sim)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFuncoesTela::ExecutarAvisandoFalha(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}
