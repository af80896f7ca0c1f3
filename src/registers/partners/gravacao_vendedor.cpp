/*
 * Writes a seller's inclusion, alteration, deletion and deactivation, each as one piece of work in
 * a transaction of conexao_. Inclusion draws the code, inserts the row, then writes the
 * integration row and the type's follow-ups for that code. Nothing is caught here: an exception
 * leaves the work and reaches the caller, which must show it.
 */
#include "registers/partners/gravacao_vendedor.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/preenchimento.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "registers/partners/consultas_vendedores.h"
#include "registers/partners/topicos_cad_vende.h"
#include "rotinas/diarios/rotinas_diarios.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTabelaIntegVendedor = u"Vendend"_s;

}  // namespace

TGravacaoVendedor::TGravacaoVendedor(TCustomConnection* Conexao, ITiposVendedor& Tipos)
    : conexao_(Conexao), tipos_(Tipos)
{
}

// "0041" is read as 41 and gives "0042"; "9999" gives 10000, cut to "0000".
QString TGravacaoVendedor::ProximoCodigo(const QString& Ultimo)
{
    if (Ultimo.trimmed().isEmpty())
        return u"0001"_s;
    bool numero = false;
    const int n = Ultimo.trimmed().toInt(&numero);
    if (!numero)
        throw Exception(u"'"_s + Ultimo.trimmed() + u"' is not a valid integer value"_s);
    return FStrZero(QString::number(n + 1), 4);
}

// Journals the row as it stands in the table, so it has to exist when this is called.
void TGravacaoVendedor::integra(const QString& CodVendedor, const QString& Acao)
{
    TSQLQuery origem(conexao_);
    TVendedorDaoImpl::AbreVendedor(origem, CodVendedor);
    PGravaMvIntegTable(kTabelaIntegVendedor, CodVendedor, Acao, conexao_, origem);
}

QString TGravacaoVendedor::Inclui(QVariantHash Linha, bool Integracao)
{
    QString cod;
    conexao_->ExecutarEmTransacao([&] {
        TConsultasVendedores consultas(conexao_);
        cod = ProximoCodigo(consultas.UltimoCodigo());
        // Catches a code saved by another station since the last one was read, and a number that
        // has wrapped round to one in use.
        if (consultas.CodigoCadastrado(cod))
            throw Exception(u"Código já cadastrado!"_s);
        Linha.insert(u"CODVENDEDOR"_s, cod);
        TVendedorDaoImpl(conexao_).InsereCadastro(Linha);
        if (Integracao)
            integra(cod, u"I"_s);
        tipos_.GravarSeguimentos(cod, false);
    });
    return cod;
}

void TGravacaoVendedor::Altera(const QString& CodVendedor, const QVariantHash& Linha, bool Integracao)
{
    conexao_->ExecutarEmTransacao([&] {
        QVariantHash semCodigo = Linha;
        // The key column is left out of the update, so an alteration can't renumber the seller.
        semCodigo.remove(u"CODVENDEDOR"_s);
        if (!TVendedorDaoImpl(conexao_).AlteraCadastro(CodVendedor, semCodigo))
            throw Exception(u"Código não cadastrado!"_s);
        // The flag tells an alteration (true) from an inclusion (false).
        tipos_.GravarSeguimentos(CodVendedor, true);
        if (Integracao)
            integra(CodVendedor, u"A"_s);
    });
}

void TGravacaoVendedor::Exclui(const QString& CodVendedor, bool Integracao)
{
    conexao_->ExecutarEmTransacao([&] {
        // Runs before the delete because integra reads the row it journals.
        if (Integracao)
            integra(CodVendedor, u"E"_s);
        TVendedorDaoImpl(conexao_).ExcluiCadastro(CodVendedor);
    });
}

void TGravacaoVendedor::Desativa(const QString& CodVendedor)
{
    conexao_->ExecutarEmTransacao([&] { TVendedorDaoImpl(conexao_).Desativa(CodVendedor); });
}
