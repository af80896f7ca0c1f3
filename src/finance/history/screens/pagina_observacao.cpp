/*
 * Builds a page with one read-only text box and no database access: MostrarObservacao replaces its
 * content as plain text, Limpar empties it, and the page widget is left for its Qt parent to free.
 */
#include "finance/history/screens/pagina_observacao.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

TPaginaObservacao::TPaginaObservacao(TEstadoHistorico&, QWidget* Pai) : pagina_(new QWidget(Pai))
{
    pagina_->setObjectName(Nome());
    auto* v = new QVBoxLayout(pagina_);
    Observacao_ = new QPlainTextEdit(pagina_);
    Observacao_->setObjectName(u"Observacao"_s);
    Observacao_->setReadOnly(true);
    v->addWidget(Observacao_);
}

QString TPaginaObservacao::Nome() const { return u"PageObs"_s; }
QString TPaginaObservacao::Titulo() const { return u"Observação"_s; }

void TPaginaObservacao::Limpar() { Observacao_->clear(); }

void TPaginaObservacao::MostrarObservacao(const QString& Texto) { Observacao_->setPlainText(Texto); }
