#pragma once

#include "core/screens/frm_basico.h"

#include <QList>
#include <QString>

class QLabel;
class QPushButton;

// "Tributação do Serviço": the twelve taxation situations of a service, one
// label each ("Z1 - ..."); clicking a label chooses its code and closes the
// picker, "&Sair" closes it without a choice. Opened modally by the product
// register's button "Exibe Tributação do Serviço".
class TFrmTributServico : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFrmTributServico(QWidget* Pai = nullptr);

    // Codigo is cleared, the picker shown modally over Owner, and Codigo
    // receives the chosen code ("Z1" to "Z12"), or stays empty.
    static void Selecionar(QWidget* Owner, QString& Codigo);

    // The labels LZ1 to LZ12, in code order.
    QList<QLabel*> Situacoes;
    QPushButton* btnSair;

    // The code chosen; empty until a label is clicked.
    QString Codigo() const { return codigo_; }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QString codigo_;
};
