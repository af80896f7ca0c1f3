#pragma once

#include "access/cadastro_usuarios/cadastro_usuarios.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QTableWidget;

// Chooses codes of a code table: one row per code (marked when chosen),
// double-click, Enter or Space choosing or dropping the row's code. The
// chosen codes are kept in the order they were chosen after those already
// present, codes no longer in the table included.
class TFDlgMultiSelecao : public QDialog {
    Q_OBJECT
public:
    explicit TFDlgMultiSelecao(QWidget* Pai = nullptr);

    // Shows the dialog over Tabela (code column Codigo, description column
    // Descricao, rows passing Filtro) with Atual chosen; Selecao receives the
    // new list after OK, Atual otherwise. The information button shows only
    // for the key "InfoTpLancaBanc". Table, columns and filter are the
    // program's own constants.
    static void PSelecionaCodigos(const QString& Tabela, const QString& Codigo, const QString& Descricao,
                                  QString& Selecao, const QString& ChaveInformacao, const QString& Filtro,
                                  const QString& Atual, const QString& Caption);

    // The chosen codes joined by "/".
    QString Selecao() const;
    // Chooses or drops the code of the row.
    void AlternaLinha(int Linha);


private:
    void carregar(const QList<cadastroUsuarios::TItemCodigo>& Itens, const QString& Atual);
    void pintarLinha(int Linha);

    QTableWidget* grade_;
    QPushButton* btnInfo_;
    QStringList escolhidos_;
};
