#include "registers/partners/consultas_vendedores.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

// ------------------------------------------------------------ sellers

QList<QVariantHash> TConsultasVendedores::Todos()
{
    return db::TodasLinhas(conexao_, u"SELECT * FROM VENDEND ORDER BY CODVENDEDOR"_s);
}

QVariantHash TConsultasVendedores::Vendedor(const QString& CodVendedor)
{
    return db::PrimeiraLinha(conexao_, u"SELECT * FROM VENDEND WHERE CODVENDEDOR = :PCODVENDEDOR"_s,
                             {{u"PCODVENDEDOR"_s, CodVendedor}});
}

QString TConsultasVendedores::UltimoCodigo()
{
    // A code that is not a number (typed by another program) is passed
    // over rather than stopping every inclusion.
    const QVariant v = db::PrimeiroValor(conexao_,
                                         u"SELECT MAX(CAST(CODVENDEDOR AS INTEGER)) FROM VENDEND "
                                         "WHERE CODVENDEDOR SIMILAR TO '[0-9]+'"_s);
    return v.isNull() ? QString() : v.toString().trimmed();
}

bool TConsultasVendedores::CodigoCadastrado(const QString& CodVendedor)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM VENDEND WHERE CODVENDEDOR = :PCODVENDEDOR"_s,
                           {{u"PCODVENDEDOR"_s, CodVendedor}});
}

namespace {

// "code-name" of the first rows a link query gives.
QStringList codigoNomeVendedores(const QList<QVariantHash>& Linhas, const QString& Codigo, const QString& Nome)
{
    QStringList r;
    for (const QVariantHash& l : Linhas)
        r << db::TextoDaLinha(l, Codigo).trimmed() + u'-' + db::TextoDaLinha(l, Nome).trimmed();
    return r;
}

}  // namespace

bool TConsultasVendedores::existeTecnico()
{
    if (!existeTecnico_)
        existeTecnico_ = db::PrimeiroValor(conexao_,
                                           u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                                           "WHERE RDB$RELATION_NAME = :PTABELA"_s,
                                           {{u"PTABELA"_s, u"TECNICO"_s}})
                             .toInt() != 0;
    return *existeTecnico_;
}

QStringList TConsultasVendedores::TecnicosVinculados(const QString& CodVendedor)
{
    if (!existeTecnico())
        return {};
    return codigoNomeVendedores(
        db::TodasLinhas(conexao_,
                        u"SELECT FIRST 10 CODTECNICO, NOMETECNICO FROM TECNICO WHERE CODVENDEDOR = :PCODVENDEDOR "
                        "ORDER BY CODVENDEDOR, CODTECNICO"_s,
                        {{u"PCODVENDEDOR"_s, CodVendedor}}),
        u"CODTECNICO"_s, u"NOMETECNICO"_s);
}

QStringList TConsultasVendedores::ClientesVinculados(const QString& CodVendedor)
{
    return codigoNomeVendedores(
        db::TodasLinhas(conexao_,
                        u"SELECT FIRST 10 CODCLIENTE, NOME FROM CLIENTE WHERE CODVENDEND1 = :PCODVENDEDOR "
                        "ORDER BY CODCLIENTE"_s,
                        {{u"PCODVENDEDOR"_s, CodVendedor}}),
        u"CODCLIENTE"_s, u"NOME"_s);
}

bool TConsultasVendedores::TemPedido(const QString& CodVendedor)
{
    // Two probes, each on its own index, rather than one OR.
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM PEDIDOC WHERE CODVENDEDOR = :PCODVENDEDOR"_s,
                           {{u"PCODVENDEDOR"_s, CodVendedor}}) ||
           db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM PEDIDOC WHERE CODVENDEDOR2 = :PCODVENDEDOR "
                           "AND COALESCE(FATURADO, 'N') <> 'X'"_s,
                           {{u"PCODVENDEDOR"_s, CodVendedor}});
}

bool TConsultasVendedores::TemOrcamento(const QString& CodVendedor)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM ORCCABE WHERE CODVENDEDOR = :PCODVENDEDOR"_s,
                           {{u"PCODVENDEDOR"_s, CodVendedor}});
}

bool TConsultasVendedores::TemNotaFiscal(const QString& CodVendedor)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM NFSAIDC WHERE CODVENDEDOR = :PCODVENDEDOR"_s,
                           {{u"PCODVENDEDOR"_s, CodVendedor}});
}

bool TConsultasVendedores::CgcCpfCadastrado(const QString& CgcCpf)
{
    return db::ExisteLinha(conexao_, u"SELECT VENDEND.CGCCPF FROM VENDEND WHERE VENDEND.CGCCPF = :PCGCCPF"_s,
                           {{u"PCGCCPF"_s, CgcCpf}});
}

bool TConsultasVendedores::CodBarrasDeOutro(const QString& CodBarras, const QString& CodVendedor)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM VENDEND WHERE CODBARRASVEND = :PCODBARRAS "
                           "AND COALESCE(CODVENDEDOR, '') <> :PCODVENDEDOR"_s,
                           {{u"PCODBARRAS"_s, CodBarras}, {u"PCODVENDEDOR"_s, CodVendedor}});
}

bool TConsultasVendedores::EstadoCadastrado(const QString& Estado)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM ESTADOS WHERE ESTADO = :PESTADO"_s,
                           {{u"PESTADO"_s, Estado}});
}

// ------------------------------------------------------------ payment terms
