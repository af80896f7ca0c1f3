/*
 * Reads and writes the rows of VENDEND: whole sellers with their branch, single values, code and
 * name lists, and the register's changes. Whole sellers are read through ComoGenerico and then
 * given their branch, while the lists open a query of their own for one pass. Register inserts and
 * updates first turn the given columns into checked, bound values, then run one statement whose
 * failure goes to pedidos::FalhaDeEscrita. DesativaPrepostos runs without that step, so its
 * failures pass as they are.
 */
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"

#include "core/db/sql_query.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"

TVendedorDaoImpl::TVendedorDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("VENDEND"), {QStringLiteral("CODVENDEDOR")})
{
}

TVendedorDaoImpl::~TVendedorDaoImpl() = default;

std::unique_ptr<TVendedor> TVendedorDaoImpl::RetornaVendedor(const QString& Codigo, bool PorCodigoBarras)
{
    // The column name goes into the statement as text, so it comes from these two literals alone;
    // the code itself is bound.
    const QString coluna = PorCodigoBarras ? QStringLiteral("CODBARRASVEND") : QStringLiteral("CODVENDEDOR");
    // Only the VENDEND read runs inside ComoGenerico; a failure while loading the branch is not
    // reworded here.
    std::unique_ptr<TVendedor> vendedor = ComoGenerico(db::OperacaoTabela::Retornar, [&] {
        return Primeiro(TCondicaoSQL(coluna + QStringLiteral(" = :CODIGO"), {{QStringLiteral("CODIGO"), Codigo}}));
    });
    if (vendedor)
        CarregaFilial(*vendedor);
    return vendedor;
}

std::unique_ptr<TColVendedor> TVendedorDaoImpl::RetornaVendedores(const TCondicaoSQL& Where)
{
    auto lista = std::make_unique<TColVendedor>();
    // No rows gives nullptr and not an empty list, so callers test the pointer before they walk
    // it.
    if (ComoGenerico(db::OperacaoTabela::RetornarLista, [&] { return Acrescentar(*lista, Where); }) == 0)
        return nullptr;
    for (TVendedor* v : lista->Itens())
        CarregaFilial(*v);
    return lista;
}

void TVendedorDaoImpl::CarregaFilial(TVendedor& Vendedor)
{
    if (!filiais_)
        filiais_ = std::make_unique<TFiliaisDao>(Conexao());
    Vendedor.SetFilial(filiais_->Busca(Vendedor.GetCodEmpresa()));
}

QVariant TVendedorDaoImpl::NomeVendedor(const QString& Codvendedor)
{
    // Consulta keeps the statement, so the parameter has to be set anew on each call before the
    // value is read.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT NOME FROM VENDEND WHERE CODVENDEDOR = :C"));
    q.ParamByName(QStringLiteral("C")).SetAsString(Codvendedor);
    return db::PrimeiroValor(q);
}

QList<QPair<QString, QString>> TVendedorDaoImpl::ListaPorCodigo()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODVENDEDOR, NOME FROM VENDEND ORDER BY CODVENDEDOR");
    q.Open();
    QList<QPair<QString, QString>> lista;
    // Fields are read by position, so the order of the columns in the SELECT decides which is code
    // and which is name.
    for (q.First(); !q.Eof(); q.Next())
        lista.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    return lista;
}

QList<QPair<QString, QString>> TVendedorDaoImpl::ListaPorNome()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODVENDEDOR, NOME FROM VENDEND ORDER BY NOME");
    q.Open();
    QList<QPair<QString, QString>> vendedores;
    // Starts without First because Open leaves the query on its first row; with no rows Eof ends
    // the loop at once and the list is empty.
    for (; !q.Eof(); q.Next())
        vendedores << qMakePair(q.FieldByName(QStringLiteral("CODVENDEDOR")).AsString(),
                                q.FieldByName(QStringLiteral("NOME")).AsString());
    return vendedores;
}


QList<QPair<QString, QString>> TVendedorDaoImpl::VendedoresAtivos()
{
    TSQLQuery q(Conexao());
    // Narrower than AtivosPorNome, which has no TIPOVENDEDOR test. A NULL in ATIVO or TIPOVENDEDOR
    // also drops the seller, since the comparison is then not true.
    q.SQL() << QStringLiteral("SELECT VENDEND.CODVENDEDOR, VENDEND.NOME FROM VENDEND WHERE ATIVO = 'S' AND "
                              "TIPOVENDEDOR = 'V' ORDER BY NOME");
    q.Open();
    QList<QPair<QString, QString>> r;
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("CODVENDEDOR")).AsString(),
                  q.FieldByName(QStringLiteral("NOME")).AsString()});
    return r;
}

// Used by the entry form's header (TCabecalhoDigEmNf and its parts).
QList<QPair<QString, QString>> TVendedorDaoImpl::AtivosPorNome()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODVENDEDOR, NOME FROM VENDEND WHERE ATIVO = 'S' ORDER BY NOME");
    q.Open();
    QList<QPair<QString, QString>> r;
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    return r;
}

// The invoice entry form's returns (entryform/specialdocs).

std::optional<double> TVendedorDaoImpl::ComissaoDoVendedor(const QString& CodVendedor)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COMISSAO FROM VENDEND WHERE CODVENDEDOR = :PCODVENDEDOR");
    q.ParamByName(QStringLiteral("PCODVENDEDOR")).SetAsString(CodVendedor);
    q.Open();
    // Tells a missing seller from one whose commission is 0: the first gives nullopt, the second
    // 0.0.
    if (q.Eof())
        return std::nullopt;
    const double comissao = q.FieldByName(QStringLiteral("COMISSAO")).AsFloat();
    q.Close();
    return comissao;
}

// --- the entry form's imports (importacao_*_dig_em_nf) ---------------------

QVariant TVendedorDaoImpl::ComissaoVendedor(const QString& Codvendedor)
{
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT COMISSAO FROM VENDEND WHERE CODVENDEDOR = :V"),
                             {{QStringLiteral("V"), Codvendedor}});
}

// --- the seller register "Cadastro de Vendedores" (TFCdVende) ---------------

const QStringList& TVendedorDaoImpl::ColunasCadastro()
{
    // Both the permitted names and their order in the statements come from here; a new register
    // column must be added or its write is refused. TVendedor columns such as VERSION and
    // DATAULTIMAVISITA are not in the list.
    static const QStringList colunas = {
        QStringLiteral("CODVENDEDOR"),   QStringLiteral("NOME"),          QStringLiteral("ENDERECO"),
        QStringLiteral("BAIRRO"),        QStringLiteral("CODCIDADE"),     QStringLiteral("ESTADO"),
        QStringLiteral("CEP"),           QStringLiteral("TELEFONE"),      QStringLiteral("COMISSAO"),
        QStringLiteral("EMAIL"),         QStringLiteral("CODPRACA"),      QStringLiteral("ATIVO"),
        QStringLiteral("CODROTA"),       QStringLiteral("CODROTA2"),      QStringLiteral("CODROTA3"),
        QStringLiteral("CODROTA4"),      QStringLiteral("CODROTA5"),      QStringLiteral("CODROTA6"),
        QStringLiteral("CODROTA7"),      QStringLiteral("CODROTA8"),      QStringLiteral("CODROTA9"),
        QStringLiteral("CODROTA10"),     QStringLiteral("TIPOVENDEDOR"),  QStringLiteral("CGCCPF"),
        QStringLiteral("INSCEST"),       QStringLiteral("RG"),            QStringLiteral("MUDAPRECOPDV"),
        QStringLiteral("SENHATRANSF"),   QStringLiteral("CODSUPERVISOR"), QStringLiteral("HORAINI"),
        QStringLiteral("HORAFIM"),       QStringLiteral("CODEMPRESA"),    QStringLiteral("CODFORNEC"),
        QStringLiteral("PRECOVENDEDOR"), QStringLiteral("CODBARRASVEND"), QStringLiteral("SENHAFARMPOP"),
        QStringLiteral("CODVENDEDORRESPONSAVEL"), QStringLiteral("LINKSFORCAVENDAPREPOSTOS"),
    };
    return colunas;
}

namespace {

// Linha's columns in the register's order, each checked against the list
// (the names go into the statement, the values are bound).
db::ValoresSql valoresCadastroVendedor(const QVariantHash& Linha, bool SemCodigo)
{
    // Checked up front because the loop below walks the fixed list and would silently pass over an
    // unknown key. The comparison is case-sensitive: "nome" is refused.
    for (auto i = Linha.cbegin(); i != Linha.cend(); ++i)
        if (!TVendedorDaoImpl::ColunasCadastro().contains(i.key()))
            throw Exception(QStringLiteral("VENDEND não tem a coluna %1 do cadastro.").arg(i.key()));
    // The integer columns take a code typed as text: "0007" is 7 and an
    // empty text is no value.
    static const QStringList inteiras = {QStringLiteral("CODVENDEDORRESPONSAVEL"),
                                         QStringLiteral("LINKSFORCAVENDAPREPOSTOS"), QStringLiteral("PRECOVENDEDOR")};
    db::ValoresSql valores;
    for (const QString& coluna : TVendedorDaoImpl::ColunasCadastro()) {
        // A column missing from Linha is left out, so an update keeps its stored value; one
        // present with a null value is written as null. SemCodigo drops the key so an update can't
        // renumber the seller.
        if (!Linha.contains(coluna) || (SemCodigo && coluna == QLatin1String("CODVENDEDOR")))
            continue;
        QVariant v = Linha.value(coluna);
        if (inteiras.contains(coluna) && v.typeId() == QMetaType::QString) {
            const QString t = v.toString().trimmed();
            v = t.isEmpty() ? QVariant() : QVariant(t.toInt());
        }
        valores.append({coluna, v});
    }
    return valores;
}

}  // namespace

void TVendedorDaoImpl::InsereCadastro(const QVariantHash& Linha)
{
    // Built outside the try, so a refused column reaches the caller with its own message and not
    // as a write failure.
    const db::ValoresSql valores = valoresCadastroVendedor(Linha, false);
    QStringList colunas, parametros;
    // Each parameter bears its column's name, which ties it to its bound value: CODVENDEDOR and
    // NOME give "(CODVENDEDOR, NOME) VALUES (:CODVENDEDOR, :NOME)".
    for (const auto& [coluna, valor] : valores) {
        colunas << coluna;
        parametros << QLatin1Char(':') + coluna;
    }
    try {
        db::ExecutarSql(Conexao(),
                        QStringLiteral("INSERT INTO VENDEND (%1) VALUES (%2)")
                            .arg(colunas.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", "))),
                        valores);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TVendedorDaoImpl", e);
    }
}

bool TVendedorDaoImpl::AlteraCadastro(const QString& CodVendedor, const QVariantHash& Linha)
{
    db::ValoresSql valores = valoresCadastroVendedor(Linha, true);
    QStringList atribuicoes;
    for (const auto& [coluna, valor] : valores)
        atribuicoes << coluna + QStringLiteral(" = :") + coluna;
    // Without columns the SET list would be empty and the statement invalid; setting the code to
    // itself changes nothing, yet the row count still tells whether the seller exists.
    if (atribuicoes.isEmpty())
        atribuicoes << QStringLiteral("CODVENDEDOR = CODVENDEDOR");
    // Added after the assignments are built, or the key would become one of them. The leading P
    // keeps its name apart from the column parameters.
    valores.append({QStringLiteral("PCODVENDEDOR"), CodVendedor});
    try {
        return db::ExecutarSql(Conexao(),
                               QStringLiteral("UPDATE VENDEND SET %1 WHERE CODVENDEDOR = :PCODVENDEDOR")
                                   .arg(atribuicoes.join(QStringLiteral(", "))),
                               valores) > 0;
    } catch (const std::exception& e) {
        // No value is returned after this call, so it has to leave by an exception; the same holds
        // for ExcluiCadastro and Desativa.
        pedidos::FalhaDeEscrita("atualizar", "TVendedorDaoImpl", e);
    }
}

bool TVendedorDaoImpl::ExcluiCadastro(const QString& CodVendedor)
{
    try {
        return db::ExecutarSql(Conexao(), QStringLiteral("DELETE FROM VENDEND WHERE CODVENDEDOR = :PCODVENDEDOR"),
                               {{QStringLiteral("PCODVENDEDOR"), CodVendedor}}) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", "TVendedorDaoImpl", e);
    }
}

bool TVendedorDaoImpl::Desativa(const QString& CodVendedor)
{
    try {
        return db::ExecutarSql(Conexao(),
                               QStringLiteral("UPDATE VENDEND SET ATIVO = 'N' WHERE CODVENDEDOR = :PCODVENDEDOR"),
                               {{QStringLiteral("PCODVENDEDOR"), CodVendedor}}) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TVendedorDaoImpl", e);
    }
}

void TVendedorDaoImpl::AbreVendedor(TSQLQuery& Origem, const QString& CodVendedor)
{
    // The text is appended, so Origem must come with its connection set and no statement yet; it
    // stays open for the caller to read and close.
    Origem.SQL() << QStringLiteral("SELECT * FROM VENDEND WHERE CODVENDEDOR = :PCODVENDEDOR");
    Origem.ParamByName(QStringLiteral("PCODVENDEDOR")).SetAsString(CodVendedor);
    Origem.Open();
}

// --- seller types ------------------------------------------------------------

int TVendedorDaoImpl::DesativaPrepostos(const QString& CodVendedorResponsavel)
{
    // CODVENDEDORRESPONSAVEL is a number whose default 0 means none: a code
    // that is not a positive number has no agents.
    bool ok = false;
    const int responsavel = CodVendedorResponsavel.trimmed().toInt(&ok);
    // A 0 in the statement would match every seller without a responsible one and deactivate them
    // all. "0007" passes as 7; "7A" and a blank code end here.
    if (!ok || responsavel <= 0)
        return 0;
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("UPDATE VENDEND SET ATIVO = 'N' WHERE CODVENDEDORRESPONSAVEL = :PRESPONSAVEL"),
                           {{QStringLiteral("PRESPONSAVEL"), responsavel}});
}
