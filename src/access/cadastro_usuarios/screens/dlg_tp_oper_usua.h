#pragma once

#include <QDialog>
#include <QStringList>

class QTableWidget;

// The operation types attached to a user (CDOPERC_CADUSUA). The register
// keeps one dialog for the whole operation: the choices made in it stay
// pending, across shows, until PGravaTipos writes them after the user was
// saved. A pending list holding only "XXX" means no type is chosen.
class TFDlgTpOperUsua : public QDialog {
    Q_OBJECT
public:
    explicit TFDlgTpOperUsua(QWidget* Pai = nullptr);

    QString UsuarioTipos;
    bool TemTipos = false;
    bool Alterado = false;
    QStringList TiposSelecionados;

    // Loads the active operation types, marked as stored for the user or as
    // pending when choices are pending.
    void PCarregaTipos(const QString& Usuario);
    // Writes the pending choices (nothing when none are pending).
    void PGravaTipos();
    void PExcluiTipos(const QString& Usuario);

    // Switches the mark of the row.
    void AlternaLinha(int Linha);
    bool Marcada(int Linha) const;
    QTableWidget* Grade() const { return grade_; }


private:
    void confirmar();
    QTableWidget* grade_;
};
