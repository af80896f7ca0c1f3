#pragma once

#include "core/db/database.h"
#include "core/db/sql_connection.h"

#include <QMainWindow>

class QMdiArea;

// The main window: a multiple-document window whose child windows are the
// screens, and the owner of the program's shared connections: the older
// screens' database component and the newer layers' connection, both open
// for the whole run.
class TMenuPrin : public QMainWindow {
    Q_OBJECT
public:
    explicit TMenuPrin(QWidget* parent = nullptr);
    ~TMenuPrin() override;

    // Opens DbMovanta with the installation's login and CnMovanta on the same
    // database. Failures reach the caller with the advice for the user.
    void AbrirConexoes();

    TDatabase DbMovanta;
    TSQLConnection CnMovanta;

    QMdiArea* AreaMdi() const { return mdi_; }

private:
    QMdiArea* mdi_;
};
