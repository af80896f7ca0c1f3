#include "shell/screens/menu_prin.h"

#include "core/conexao.h"
#include "core/credenciais_bde.h"
#include "core/db_movanta.h"
#include "core/excecao.h"
#include "core/valores_login.h"

#include <QMdiArea>

TMenuPrin::TMenuPrin(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MenuPrin"));
    setWindowTitle(QStringLiteral("Movanta"));
    mdi_->setObjectName(QStringLiteral("AreaMdi"));
    setCentralWidget(mdi_);
    resize(1024, 700);
    DbMovanta.DatabaseName = QStringLiteral("DbMovanta");
    DbMovanta.AliasName = QStringLiteral("Movanta");
    DbMovanta.LoginPrompt = false;
    // The shared routines that write the audit journal, check stock and read
    // quotes run on this database and sign their rows with this program.
    dbMovanta::registrar(&DbMovanta);
    ValoresLogin().CodigoSistema = QStringLiteral("KWF");
}

TMenuPrin::~TMenuPrin()
{
    dbMovanta::registrar(nullptr);
}

void TMenuPrin::AbrirConexoes()
{
    PAplicaCredenciaisBDE(&DbMovanta);
    try {
        DbMovanta.Open();
    } catch (const std::exception&) {
        // An alias that names only a folder: the database file is the
        // product's default name inside it.
        DbMovanta.SetParamValue(QStringLiteral("SERVER NAME"),
                                PPastaAliasBDE(QStringLiteral("Movanta"), 13) + QStringLiteral("Movanta.gdb"));
        try {
            DbMovanta.Open();
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Ocorreu um erro ao tentar comunicar com o banco de dados.\rMotivo: ")
                            + TraduzirMensagemErroBanco(e));
        }
    }
    PCopiaParametrosBDE(&CnMovanta, &DbMovanta);
    try {
        CnMovanta.Open();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar comunicar com o banco de dados.\rMotivo: ")
                        + TraduzirMensagemErroBanco(e));
    }
}
