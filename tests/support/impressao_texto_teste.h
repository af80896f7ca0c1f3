#pragma once

#include "core/funcoes/relogio.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "support/banco_teste.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class TSQLConnection;

// A text print run as the layout printers' tests set it up: branch 01
// logged on 10/03/2026 at 9:00, the parameters read on the test's
// connection, and port LPT1 sent to "saida.prn" in the program folder.
inline void prepararImpressaoEmTexto(BancoDeTeste& Banco, TSQLConnection* Conexao)
{
    relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    ValoresLogin().FilialLogada = QStringLiteral("01");
    ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
    TParametrosBO::destruirInstancia();
    TParametrosBO::getInstancia(Conexao);
    TIniFile(Banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
        .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                     QStringLiteral("arquivo:") + Banco.pasta().arquivo(QStringLiteral("saida.prn")));
}

// The print set-up a text report of the menu option finds: the default row
// of RLPADRAO for it (port LPT1, 60 lines, no header or footer) and the page
// file the print dialog names.
inline void configurarImpressaoDoMenu(BancoDeTeste& Banco, const QString& OpcaoMenu, const QString& ArquivoPaginas)
{
    Banco.executar(QStringLiteral("INSERT INTO RLPADRAO (SISTEMA, OPCAOMENU, TAMANHOFORM, LINHASCABECALHO, "
                                  "LINHASRODAPE, PORTA, IMPRESSORA) VALUES ('', '%1', 60, 0, 0, 'LPT1', "
                                  "'pfEpson9pinos')")
                       .arg(OpcaoMenu.left(8)));
    ValoresImpressao().ArquivoImpressao = ArquivoPaginas;
}
