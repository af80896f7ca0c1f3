#pragma once

// The store's modal windows driven headless while they are shown: each
// showing counted, the window made active and handed to the test's steps.
#include "core/funcoes/registro.h"
#include "core/screens/dialogo_modal.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

template <class Tela>
void aoMostrarJanelaLoja(int& Mostrada, std::function<void(Tela&)> Passos)
{
    Registro<dialogoModal::Executor>::registrar([&Mostrada, Passos](QDialog& d) {
        ++Mostrada;
        mostrarAtiva(d);
        Passos(dynamic_cast<Tela&>(d));
        return d.result();
    });
}

// Clicks the window's button of that name and lets its events run.
inline void clicarNaJanelaLoja(QWidget& Tela, const char* Botao)
{
    auto* b = Tela.findChild<QPushButton*>(QString::fromLatin1(Botao));
    ASSERT_NE(b, nullptr) << Botao;
    b->click();
    QApplication::processEvents();
}
