/*
 * Looks through the tables that refer to a supplier by its code, so a caller can learn what still
 * holds it. The yes/no checks fetch at most one constant row and let its presence answer, which
 * spares counting a long history. The customer read returns text to show instead, and no check
 * depends on another having run.
 */
#include "registers/partners/consultas_fornecedores.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

TConsultasFornecedores::TConsultasFornecedores(TCustomConnection* Conexao) : conexao_(Conexao) {}

bool TConsultasFornecedores::PossuiPagamentos(const QString& CodFornec)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM MOVIPAG WHERE CODFORNEC = :PCODFORNEC"_s,
                           {{u"PCODFORNEC"_s, CodFornec}});
}

bool TConsultasFornecedores::PossuiNotasEntrada(const QString& CodFornec)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM NFENTRC WHERE CODFORNEC = :PCODFORNEC"_s,
                           {{u"PCODFORNEC"_s, CodFornec}});
}

bool TConsultasFornecedores::PossuiNotasEntradaMateriais(const QString& CodFornec)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM NFENTRCMAT WHERE CODFORNEC = :PCODFORNEC"_s,
                           {{u"PCODFORNEC"_s, CodFornec}});
}

bool TConsultasFornecedores::PossuiTransportadora(const QString& CodFornec)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM TRANSPT WHERE CODEMFORNECE = :PCODFORNEC"_s,
                           {{u"PCODFORNEC"_s, CodFornec}});
}

QStringList TConsultasFornecedores::ClientesVinculados(const QString& CodFornec, int Limite)
{
    QStringList clientes;
    // Limite, an int, is written into the SQL text, while the supplier's code is bound. Joining
    // text with NULL gives NULL, hence the COALESCE: customer 15 without a name reads "15-".
    const auto valores = db::ValoresColuna(
        conexao_,
        u"SELECT FIRST %1 CODCLIENTE || '-' || COALESCE(NOME, '') FROM CLIENTE WHERE CODFORNEC = :PCODFORNEC "
        u"ORDER BY CODCLIENTE"_s.arg(Limite),
        {{u"PCODFORNEC"_s, CodFornec}});
    for (const QVariant& v : valores)
        clientes << v.toString();
    return clientes;
}
