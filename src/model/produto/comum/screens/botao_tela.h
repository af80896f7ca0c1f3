#pragma once

#include <QPushButton>
#include <QString>
#include <functional>

// A button of the product screens, named for the tests and the key handling,
// that Enter never presses by default (Enter moves to the next control).
inline QPushButton* BotaoTela(QWidget* Pai, const char* Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QLatin1String(Nome));
    b->setAutoDefault(false);
    return b;
}

// Runs what a control of a product dialog starts; a failure (a database
// error, a service still to come) is shown to the user instead of leaving
// the event loop.
void AcaoProtegida(const std::function<void()>& Acao);

// A button's click running Acao protected.
inline void ConectaBotao(QPushButton* Botao, QObject* Contexto, std::function<void()> Acao)
{
    QObject::connect(Botao, &QPushButton::clicked, Contexto, [Acao = std::move(Acao)] { AcaoProtegida(Acao); });
}
