#include "core/screens/apresentador_qt.h"

#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/screens/lista_generica.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

bool TApresentadorQt::Mostrar(TipoMensagem tipo, const QString& mensagem, const QString& titulo)
{
    QMessageBox::Icon icone = QMessageBox::Information;
    QMessageBox::StandardButtons botoes = QMessageBox::Ok;
    switch (tipo) {
    case TipoMensagem::Alerta:
        icone = QMessageBox::Warning;
        break;
    case TipoMensagem::Erro:
        icone = QMessageBox::Critical;
        break;
    case TipoMensagem::Informacao:
        icone = QMessageBox::Information;
        break;
    case TipoMensagem::Pergunta:
    case TipoMensagem::PerguntaNao:
        icone = QMessageBox::Question;
        botoes = QMessageBox::Yes | QMessageBox::No;
        break;
    }
    QMessageBox caixa(icone, titulo.isEmpty() ? QApplication::applicationDisplayName() : titulo, mensagem, botoes, QApplication::activeWindow());
    const bool pergunta = tipo == TipoMensagem::Pergunta || tipo == TipoMensagem::PerguntaNao;
    if (pergunta) {
        // The program speaks Portuguese: the question's answers too.
        caixa.button(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
        caixa.button(QMessageBox::No)->setText(QStringLiteral("&Não"));
        caixa.setDefaultButton(tipo == TipoMensagem::PerguntaNao ? QMessageBox::No : QMessageBox::Yes);
        caixa.setEscapeButton(QMessageBox::No);
    }
    const int resposta = caixa.exec();
    return !pergunta || resposta == QMessageBox::Yes;
}

void TApresentadorQt::Focar(QWidget* controle)
{
    apresentadorQt::focarSePuder(controle);
}

namespace apresentadorQt {

bool podeReceberFoco(const QWidget* controle)
{
    return controle && controle->isVisible() && controle->isEnabled() && controle->focusPolicy() != Qt::NoFocus;
}

void focarSePuder(QWidget* controle)
{
    if (podeReceberFoco(controle))
        controle->setFocus(Qt::OtherFocusReason);
}

namespace {

// Business checks gather their findings in the shared list window.
class TListaInconsistenciasQt : public IListaInconsistencias {
public:
    void Adicionar(const TLinhaInconsistencia& l) override
    {
        TfrmListaGenerica::Adicionar(l.Codigo, l.Descricao, l.Mensagem, l.MensagemDetalhe, l.TipoMensagem, l.Grade);
    }
    int Quantidade() const override { return TfrmListaGenerica::Quantidade(); }
    int QuantidadeErros() const override { return TfrmListaGenerica::QuantidadeErros(); }
    void Exibir() override { TfrmListaGenerica::Exibir(false); }
    void Limpar() override { TfrmListaGenerica::Limpar(); }
};

}  // namespace

void instalar()
{
    static TApresentadorQt apresentador;
    Registro<IApresentadorMensagens>::registrar(&apresentador);
    static TListaInconsistenciasQt lista;
    Registro<IListaInconsistencias>::registrar(&lista);
}

}  // namespace apresentadorQt
