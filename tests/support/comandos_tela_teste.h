#pragma once

#include "core/sessao/tabela_acessos.h"
#include "support/tela_ativa.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// A screen opened as the active window with the user's level on it, and
// driven as the user would: keys on the focused widget, text typed into a
// field and left with Enter, clicks. The fixture closes or deletes `tela`.
template <class Tela>
class ComandosTela {
protected:
    Tela* abrir(const QString& Nivel = QStringLiteral("3"))
    {
        TabelaAcessos().Limpar();
        tela = new Tela;
        TabelaAcessos().Adicionar(tela->objectName().toUpper(), Nivel);
        mostrarAtiva(*tela);
        return tela;
    }
    void tecla(Qt::Key Tecla)
    {
        QWidget* alvo = tela->focusWidget() ? tela->focusWidget() : tela.data();
        QTest::keyClick(alvo, Tecla);
    }
    // Types the text into the field and leaves it with Enter.
    void digitar(QLineEdit* Campo, const QString& Texto)
    {
        Campo->setFocus();
        Campo->setText(Texto);
        QTest::keyClick(Campo, Qt::Key_Return);
    }
    void clicar(QPushButton* Botao) { QTest::mouseClick(Botao, Qt::LeftButton); }
    // The same by the object name of the screen's field or button.
    QLineEdit* campo(const char* Nome) { return tela->template findChild<QLineEdit*>(QLatin1String(Nome)); }
    QPushButton* botao(const char* Nome) { return tela->template findChild<QPushButton*>(QLatin1String(Nome)); }
    void clicar(const char* Nome) { clicar(botao(Nome)); }
    void digitar(const char* Nome, const QString& Texto) { digitar(campo(Nome), Texto); }

    QPointer<Tela> tela;
};
