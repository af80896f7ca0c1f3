#pragma once

// Small helpers shared by the files of the header's topic class.

#include "core/db/sql_connection.h"
#include "params/parametros_bo.h"

#include <QString>
#include <initializer_list>

namespace cabecalhoDigEmNf {

inline const QString S = QStringLiteral("S");

inline bool umDe(const QString& Valor, std::initializer_list<const char16_t*> Opcoes)
{
    for (const char16_t* o : Opcoes)
        if (Valor == QString::fromUtf16(o))
            return true;
    return false;
}

inline TParametrosBO& parametrosBO(TSQLConnection* Conexao) { return *TParametrosBO::getInstancia(Conexao); }

inline bool modoEdicao(const QString& OpcaoCab) { return OpcaoCab == u"I" || OpcaoCab == u"A"; }

}  // namespace cabecalhoDigEmNf
