#pragma once

#include "invoicing/dialogs/notas_mesmo_num_bo.h"

#include <QDialog>
#include <optional>

class QPushButton;
class QTableWidget;

// "Relação de notas fiscais de mesmo número": the entry invoices that carry
// one supplier invoice number; the clerk picks one.
class TNotasMesmoNum : public QDialog {
    Q_OBJECT
public:
    explicit TNotasMesmoNum(const QList<TNotaMesmoNum>& Notas, QWidget* Dono = nullptr);

    // The lookups of the entry form (of the document customer's supplier)
    // and of the issuing form (of the whole branch).
    static QString PSelecionaNotaFornecedor(const QString& Numero, const QString& CodFornec, const QString& CodEmpresa);
    static void PSelecionaNota(const QString& Numero, const QString& CodEmpresa, QString& NumeroEntrada,
                               QString& CodFornec);

    QTableWidget* DbGridNotas;
    QPushButton* BtOK;
    QPushButton* BtCancelar;

    const std::optional<TNotaMesmoNum>& Escolhida() const { return escolhida_; }

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    static std::optional<TNotaMesmoNum> escolher(const QList<TNotaMesmoNum>& Notas);
    void escolhe();

    QList<TNotaMesmoNum> notas_;
    std::optional<TNotaMesmoNum> escolhida_;
};
