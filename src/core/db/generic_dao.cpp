/*
 * Reads and writes the rows of the table named in NomeTabela as objects of the class in
 * ClasseModelo, known only at run time. A public operation runs inside executar, which words its
 * failures, builds a text, gets the query kept for it from consulta, binds the values, runs it and
 * closes it. Writes share escrever; reads turn rows into objects through prepararLeitor and
 * CriarEntidade. comandoAtual_ and textoAtual_ remember the last statement used, and the binder
 * and reader kept with it serve only while it is the current one. A statement that fails is
 * dropped through descartar.
 */
#include "core/db/generic_dao.h"

#include "core/db/erro_banco.h"
#include "core/db/mapeamento.h"
#include "core/funcoes/objeto_rtti.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"

#include <QDateTime>
#include <QMetaProperty>
#include <vector>

namespace {

const QString kRecuoDao = QStringLiteral("       ");  // seven blanks before each name

// A statement text with a varying WHERE makes a statement of its own; past
// this many the kept statements are let go and prepared anew on use.
constexpr size_t kMaximoConsultasDao = 32;

// Looks for a parameter by name without regard to case; the first of two equal names wins. nullptr
// means that the condition has no such parameter, while a null QVariant found here still counts as
// a value given.
const QVariant* valorDaCondicao(const TCondicaoSQL* Where, const QString& Nome)
{
    if (!Where)
        return nullptr;
    for (const auto& par : Where->Parametros) {
        if (par.first.compare(Nome, Qt::CaseInsensitive) == 0)
            return &par.second;
    }
    return nullptr;
}

}  // namespace

// One kept statement with the helpers worked out for it. The query is declared first and so
// destroyed last, after the binder and the reader made over it.
struct TGenericDAO::Comando {
    std::unique_ptr<TSQLQuery> query;
    // Which parameter takes which column of the model, worked out at the
    // statement's first write.
    std::unique_ptr<db::TVinculadorModelo> vinculador;
    const QMetaObject* classe = nullptr;  // of the entities the binder was made for
    // Which result column feeds which property: kept from one reading to
    // the next while the statement's columns and the class stay the same.
    std::unique_ptr<db::TLeitorModelo> leitor;
    quint64 preparacaoLeitor = 0;
    const QMetaObject* classeLeitor = nullptr;

    // The reader still fits the open query and the class being read.
    bool leitorServe(const TSQLQuery& Aberta, const QMetaObject* Classe) const
    {
        return leitor && preparacaoLeitor == Aberta.PreparacaoDosCampos() && classeLeitor == Classe;
    }
};

TGenericDAO::TGenericDAO() = default;
// Defined here, where Comando is complete, because destroying the kept statements needs its full
// definition.
TGenericDAO::~TGenericDAO() = default;

// Runs the operation and passes its result on. A missing table name is refused before the try, so
// that message goes out as it is; a failure inside is reworded with the operation and the table.
// FalhaNaTabela does not return, so the handler needs no value of its own.
template <class F>
auto TGenericDAO::executar(db::OperacaoTabela Tipo, F&& Operacao) -> decltype(Operacao())
{
    if (NomeTabela.isEmpty())
        throw Exception(QStringLiteral("Entidade não definida."));
    try {
        return Operacao();
    } catch (const std::exception& e) {
        // A database failure keeps its codes: callers above retry or
        // translate by them.
        db::FalhaNaTabela(Tipo, NomeTabela, e);
    }
}

// Worked out at the first call that finds a model class and then kept, so the connection, table
// and class must be set before a statement is built. Until there is a class the list stays empty
// and is tried again.
QStringList TGenericDAO::propriedades()
{
    if (propriedades_.isEmpty() && ClasseModelo) {
        // The columns the model writes, by name as the Part lists a model's
        // properties (alphabetical, without case).
        for (const db::ColunaModelo* c : db::TMapeamento::De(*ClasseModelo).Gravaveis(Conexao, NomeTabela))
            propriedades_ << c->nome;
        std::stable_sort(propriedades_.begin(), propriedades_.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    }
    return propriedades_;
}

// Both lists walk the same names in the same order, so each value meets its column: A and B give
// "(A, B) VALUES(:A, :B)", apart from line breaks and blanks. The text has no table name, so the
// INSERT and the UPDATE OR INSERT can share it.
QString TGenericDAO::MontarColunasValores()
{
    if (colunasValores_.isEmpty()) {
        const QStringList nomes = propriedades();
        QString t = QStringLiteral("(");
        for (qsizetype i = 0; i < nomes.size(); ++i)
            t += QLatin1Char('\n') + kRecuoDao + nomes[i] + (i + 1 < nomes.size() ? QStringLiteral(",") : QString());
        t += QStringLiteral("\n)\nVALUES(");
        for (qsizetype i = 0; i < nomes.size(); ++i)
            t += QLatin1Char('\n') + kRecuoDao + QLatin1Char(':') + nomes[i]
                 + (i + 1 < nomes.size() ? QStringLiteral(",") : QString());
        t += QStringLiteral("\n)");
        colunasValores_ = t;
    }
    return colunasValores_;
}

QString TGenericDAO::MontarSQLInsert()
{
    // Kept for the table it was made for: some DAOs write two tables.
    if (insert_.isEmpty() || insertTabela_ != NomeTabela) {
        insertTabela_ = NomeTabela;
        insert_ = QStringLiteral("INSERT INTO ") + NomeTabela + MontarColunasValores();
    }
    return insert_;
}

// Ends before the WHERE, which textoCompleto adds for each call; this way one kept text serves
// every condition.
QString TGenericDAO::MontarSQLUpdate()
{
    if (update_.isEmpty()) {
        const QStringList nomes = propriedades();
        QString t = QStringLiteral("UPDATE ") + NomeTabela + QStringLiteral(" SET");
        for (qsizetype i = 0; i < nomes.size(); ++i)
            t += QLatin1Char('\n') + kRecuoDao + nomes[i] + QStringLiteral(" = :") + nomes[i]
                 + (i + 1 < nomes.size() ? QStringLiteral(",") : QString());
        update_ = t;
    }
    return update_;
}

// Matching is a list with commas: "A, B" gives "MATCHING(A,B)". The blanks around a name are
// trimmed before the name is checked.
QString TGenericDAO::MontarSQLUpdateOrInsert(const QString& Matching)
{
    // The key columns are the program's own names; each must be a plain
    // identifier, so the list can never carry SQL.
    QStringList chaves;
    for (const QString& nome : Matching.split(QLatin1Char(',')))
        chaves << db::nomeSql(nome.trimmed());
    return QStringLiteral("UPDATE OR INSERT INTO ") + NomeTabela + MontarColunasValores()
           + QStringLiteral("\nMATCHING(") + chaves.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The condition comes before RETURNING, as the grammar demands. An empty Returning adds nothing.
QString TGenericDAO::textoCompleto(QString Base, const TCondicaoSQL& Where, const QString& Returning) const
{
    Base = ComCondicao(std::move(Base), Where);
    if (!Returning.isEmpty())
        Base += QStringLiteral("\nRETURNING ") + db::nomeSql(Returning);
    return Base;
}

// Gives the query kept for this text on the present connection, or a new one. The reference holds
// until the statement is discarded, replaced or cleared with the rest, so use it before asking for
// another text.
TSQLQuery& TGenericDAO::consulta(const QString& Texto)
{
    // The statement of the last call again (a loop of inserts passes the very
    // text kept for it): no look-up by the whole text.
    if (comandoAtual_ && !textoAtual_.isEmpty() && textoAtual_.isSharedWith(Texto)
        && comandoAtual_->query->SQLConnection() == Conexao)
        return *comandoAtual_->query;
    auto it = consultas_.find(Texto);
    // Conexao may have changed since the statement was made. A query of another connection is not
    // used again; the assignment below replaces it under the same text.
    if (it != consultas_.end() && it->second->query->SQLConnection() == Conexao) {
        comandoAtual_ = it->second.get();
        textoAtual_ = Texto;
        return *comandoAtual_->query;
    }
    if (consultas_.size() >= kMaximoConsultasDao)
        consultas_.clear();
    auto c = std::make_unique<Comando>();
    c->query = std::make_unique<TSQLQuery>(Conexao);
    c->query->SQL() << Texto;
    // Taken before the move, which leaves c empty. It also replaces a pointer that the clearing
    // above may have left without its object.
    comandoAtual_ = c.get();
    textoAtual_ = Texto;
    consultas_[Texto] = std::move(c);
    return *comandoAtual_->query;
}

void TGenericDAO::descartar(const QString& Texto)
{
    // A statement that failed is prepared again at its next use.
    comandoAtual_ = nullptr;
    textoAtual_.clear();
    // The erase destroys the statement, so the pointer to it is reset first; a query reference the
    // caller still holds is invalid from here on.
    consultas_.erase(Texto);
}

// Demands the very class of the DAO, compared by address: a class derived from it is refused too.
void TGenericDAO::verificarClasse(const QMetaObject* Classe) const
{
    if (Classe != ClasseModelo)
        throw Exception(QStringLiteral("A classe %1 não é o modelo da tabela.")
                            .arg(QString::fromLatin1(Classe ? Classe->className() : "nil")));
}

// Fills the parameters from the entity and checks that the remaining ones have a value in the
// condition. Those values are set later by vincularCondicao; condicaoAtual_ is read here only to
// know their names.
void TGenericDAO::PreencherParametros(TSQLQuery& Query, const TObjetoRtti& Entidade)
{
    TParams& params = Query.Params();
    Comando* c = comandoAtual_ && comandoAtual_->query.get() == &Query ? comandoAtual_ : nullptr;
    std::unique_ptr<db::TVinculadorModelo> proprio;
    // The kept binder fits only the current statement and the class it was made for. In other
    // cases a new one is made for this call.
    if (!c || !c->vinculador || c->classe != Entidade.Classe())
        proprio = std::make_unique<db::TVinculadorModelo>(db::TMapeamento::De(*Entidade.Classe()), params);
    const db::TVinculadorModelo& vinculador = proprio ? *proprio : *c->vinculador;
    vinculador.Vincular(Entidade.Endereco());
    for (int i = 0; i < params.Count(); ++i) {
        // A parameter that is no column of the model must come with the
        // condition.
        if (!vinculador.Vinculado(i) && !valorDaCondicao(condicaoAtual_, params[i].Name))
            throw Exception(QStringLiteral("A propriedade %1 não existe em %2.")
                                .arg(params[i].Name, QString::fromLatin1(Entidade.Classe()->className())));
    }
    // Kept only now, when all parameters have been accounted for, so a binder from a failed check
    // is not left behind.
    if (c && proprio) {
        c->vinculador = std::move(proprio);
        c->classe = Entidade.Classe();
    }
}

// Sets the condition's values; a null Where has none to set. With an entity the check of the
// parameters has already been made by PreencherParametros, so it ends early.
void TGenericDAO::vincularCondicao(TSQLQuery& Query, const TCondicaoSQL* Where, bool ComEntidade)
{
    if (Where) {
        for (const auto& par : Where->Parametros)
            Query.ParamByName(par.first).Value = par.second;
    }
    if (ComEntidade)
        return;
    // A read has no entity: every parameter must come with the condition (a
    // kept statement still holds the values of its last run).
    TParams& params = Query.Params();
    for (int i = 0; i < params.Count(); ++i) {
        if (!valorDaCondicao(Where, params[i].Name))
            throw Exception(QStringLiteral("Nenhum valor informado para o parâmetro %1.").arg(params[i].Name));
    }
}

// The way shared by inserts and updates: entity first, condition after, then run. The two checks
// on the entity stand before the statement is fetched, so a bad entity does not cost a kept
// statement.
void TGenericDAO::escrever(const QString& Texto, const TObjetoRtti& Entidade, const TCondicaoSQL* Where,
                           const QString& Returning)
{
    if (Entidade.Nulo())
        throw Exception(QStringLiteral("Entidade nula."));
    if (!Entidade.Classe())
        throw Exception(QStringLiteral("A entidade não tem propriedades publicadas."));
    TSQLQuery& q = consulta(Texto);
    try {
        // Points at the caller's condition and is valid only during this call, so it is reset on
        // the normal path and on the failing one.
        condicaoAtual_ = Where;
        PreencherParametros(q, Entidade);
        condicaoAtual_ = nullptr;
        // Must follow the entity: where a condition and a column share a parameter name, the
        // condition's value is the one that stays.
        vincularCondicao(q, Where, true);
        if (Returning.isEmpty()) {
            q.ExecSQL();
        } else {
            // A statement with RETURNING gives a result, so it is opened. The entity is changed
            // only if the column is found both in the result and in the model and its value is not
            // null.
            q.Open();
            const db::ColunaModelo* coluna = db::TMapeamento::De(*Entidade.Classe()).Coluna(Returning);
            if (TField* f = q.FindField(Returning); f && !f->IsNull() && coluna)
                db::TMapeamento::Ler(*coluna, Entidade.Endereco(), f->Value());
        }
        q.Close();
    } catch (...) {
        condicaoAtual_ = nullptr;
        descartar(Texto);
        throw;
    }
}

bool TGenericDAO::Inserir(const TObjetoRtti& Entidade, const QString& Returning)
{
    return executar(db::OperacaoTabela::Inserir, [&] {
        escrever(textoCompleto(MontarSQLInsert(), {}, Returning), Entidade, nullptr, Returning);
        return true;
    });
}

// The condition alone chooses the rows; the entity's key is not added to it. True means that the
// statement ran, even if no row matched.
bool TGenericDAO::Atualizar(const TObjetoRtti& Entidade, const TCondicaoSQL& Where)
{
    return executar(db::OperacaoTabela::Atualizar, [&] {
        escrever(textoCompleto(MontarSQLUpdate(), Where), Entidade, &Where, {});
        return true;
    });
}

bool TGenericDAO::AtualizarOuInserir(const TObjetoRtti& Entidade, const QString& Matching, const QString& Returning)
{
    return executar(db::OperacaoTabela::Inserir, [&] {
        escrever(textoCompleto(MontarSQLUpdateOrInsert(Matching), {}, Returning), Entidade, nullptr, Returning);
        return true;
    });
}

bool TGenericDAO::Excluir(const TCondicaoSQL& Where)
{
    return executar(db::OperacaoTabela::Excluir, [&] {
        // There is no entity to draw from, so all parameters of the text must have their values in
        // Where.
        const QString texto = textoCompleto(QStringLiteral("DELETE FROM ") + NomeTabela, Where);
        TSQLQuery& q = consulta(texto);
        try {
            vincularCondicao(q, &Where, false);
            q.ExecSQL();
            q.Close();
        } catch (...) {
            descartar(texto);
            throw;
        }
        return true;
    });
}

// Makes an object of the model class from the row the query stands on, without moving the query.
// The caller receives the object; if reading fails it is released here, since no one else knows it
// yet.
TObjetoRtti TGenericDAO::CriarEntidade(TSQLQuery& DataSet)
{
    TObjetoRtti objeto = objetoRtti::criarVazio(ClasseModelo);
    try {
        Comando* c = comandoAtual_ && comandoAtual_->query.get() == &DataSet ? comandoAtual_ : nullptr;
        // The kept reader is used only if it was made for these columns and this class. Otherwise
        // a reader is made for this single row, which costs a new search of the columns.
        if (c && c->leitorServe(DataSet, ClasseModelo)) {
            c->leitor->Ler(objeto.Endereco());
        } else {
            // Every column of the row that is a column of the model; a model
            // column the result lacks keeps its empty value.
            db::TLeitorModelo(db::TMapeamento::De(*ClasseModelo), DataSet, db::ColunaAusente::Ignorar)
                .Ler(objeto.Endereco());
        }
    } catch (...) {
        objetoRtti::liberar(objeto);
        throw;
    }
    return objeto;
}

// Called after Open, when the columns are known, and before the rows, so that CriarEntidade finds
// a fitting reader for each of them. For a query that is not the current statement's it does
// nothing.
void TGenericDAO::prepararLeitor(TSQLQuery& Query)
{
    if (!comandoAtual_ || comandoAtual_->query.get() != &Query)
        return;
    Comando& c = *comandoAtual_;
    if (c.leitorServe(Query, ClasseModelo))
        return;
    c.leitor = std::make_unique<db::TLeitorModelo>(db::TMapeamento::De(*ClasseModelo), Query,
                                                   db::ColunaAusente::Ignorar);
    c.preparacaoLeitor = Query.PreparacaoDosCampos();
    c.classeLeitor = ClasseModelo;
}

void TGenericDAO::encerrarLeitura(TSQLQuery& Query)
{
    Query.Close();
}

// Reads the first row only. Without a row the result is an empty TObjetoRtti and not an error.
TObjetoRtti TGenericDAO::RetornarObjeto(const TCondicaoSQL& Where, const QMetaObject* Classe)
{
    return executar(db::OperacaoTabela::Retornar, [&] {
        verificarClasse(Classe);
        const QString texto = textoCompleto(QStringLiteral("SELECT *       \n  FROM ") + NomeTabela, Where);
        TSQLQuery& q = consulta(texto);
        // Declared outside the try so that the handler can release it if the closing of the query
        // fails after the object was made.
        TObjetoRtti objeto;
        try {
            vincularCondicao(q, &Where, false);
            q.Open();
            if (!q.IsEmpty()) {
                prepararLeitor(q);
                objeto = CriarEntidade(q);
            }
            encerrarLeitura(q);
        } catch (...) {
            objetoRtti::liberar(objeto);
            descartar(texto);
            throw;
        }
        return objeto;
    });
}

// Appends to the list without emptying it, so the answer counts rows it already held. If a row
// fails, those added before it stay in the list.
bool TGenericDAO::RetornarLinhas(const TCondicaoSQL& Where, const QMetaObject* Classe, TListaModelos& Lista)
{
    return executar(db::OperacaoTabela::RetornarLista, [&] {
        verificarClasse(Classe);
        const QString texto = textoCompleto(QStringLiteral("SELECT *       \n  FROM ") + NomeTabela, Where);
        TSQLQuery& q = consulta(texto);
        try {
            vincularCondicao(q, &Where, false);
            q.Open();
            if (!q.IsEmpty())
                prepararLeitor(q);
            while (!q.Eof()) {
                Lista.AdicionarRtti(CriarEntidade(q).Endereco());
                q.Next();
            }
            encerrarLeitura(q);
        } catch (...) {
            descartar(texto);
            throw;
        }
        return Lista.Count() > 0;
    });
}

// Campo goes into the text as written, so it must be an expression of the program's own. Valor
// receives Padrao first and keeps it when there is no row or the field is null.
void TGenericDAO::RetornarCampo(const TCondicaoSQL& Where, const QString& Campo, QVariant& Valor,
                                const QVariant& Padrao)
{
    executar(db::OperacaoTabela::Retornar, [&] {
        Valor = Padrao;
        const QString texto =
            textoCompleto(QStringLiteral("SELECT FIRST 1 ") + Campo + QStringLiteral("\n  FROM ") + NomeTabela, Where);
        TSQLQuery& q = consulta(texto);
        try {
            vincularCondicao(q, &Where, false);
            q.Open();
            if (!q.IsEmpty()) {
                QString nome = Campo;
                // The result column bears the alias: in "SUM(VALOR) AS TOTAL" the mark is found at
                // 10, and the text from 14 on gives "TOTAL".
                const qsizetype as = Campo.toUpper().indexOf(QLatin1String(" AS "));
                if (as >= 0)
                    nome = Campo.mid(as + 4).trimmed();
                // With "*" there is no single field to read; the presence of a row is the answer,
                // which Existe relies on.
                if (nome == QLatin1String("*")) {
                    Valor = true;
                } else {
                    const TField& campo = q.FieldByName(nome);
                    if (!campo.IsNull())
                        Valor = campo.Value();
                }
            }
            q.Close();
        } catch (...) {
            descartar(texto);
            throw;
        }
    });
}

bool TGenericDAO::Existe(const TCondicaoSQL& Where)
{
    QVariant valor;
    // The default false remains when no row is found, and the "*" turns it into true when there is
    // one.
    RetornarCampo(Where, QStringLiteral("*"), valor, false);
    return valor.toBool();
}
