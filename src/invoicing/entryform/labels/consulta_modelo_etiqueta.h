#pragma once

#include "core/db/comando.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class TSQLConnection;

// The rows of a custom invoice label model: the model's stored command
// (CONFIGETIQUETA.COMANDO, a SELECT over NFSAIDC ending before any WHERE)
// run with the dialog's filters. The command is stored text anyone with the
// layout editor can change, so it runs only as one plain SELECT, in a
// read-only transaction of its own, and every filter value is bound: any
// other text is refused with a message before it reaches the database, and
// a statement that tries to write fails there.
class TConsultaModeloEtiqueta {
public:
    struct TResultado {
        std::vector<db::Coluna> Campos;
        QList<std::vector<QVariant>> Linhas;
        int IndiceCampo(const QString& Nome) const;
    };

    // Campos is what the command's field list gives. Condicao is appended
    // after " WHERE 1=1 " with its bound values (name, value); SoCampos
    // reads the fields of the statement and no row.
    static TResultado Executar(TSQLConnection* Conexao, const QString& Comando, const QString& Condicao,
                               const QList<std::pair<QString, QVariant>>& Valores, bool SoCampos);

    // True when the text may run: one SELECT that locks and draws nothing.
    static bool ComandoPermitido(const QString& Comando);
};
