#include "core/db/sql_query.h"

#include "core/db/anexo.h"
#include "core/db/cache_execucao.h"
#include "core/db/comando.h"
#include "core/db/custom_connection.h"
#include "core/db/erro_banco.h"
#include "core/db/parametros_nomeados.h"
#include "core/db/transacao.h"
#include "core/funcoes/excecao.h"

#include <QRegularExpression>

#include <ibase.h>

TSQLQuery::TSQLQuery(TCustomConnection* conexao, QObject* dono) : QObject(dono), conexao_(conexao) {}

TSQLQuery::~TSQLQuery()
{
    try {
        Close();
    } catch (...) {
    }
    // Inside a run the prepared statement serves the run's next query of
    // the same text.
    TCacheExecucao::DevolverComando(std::move(comando_));
}

void TSQLQuery::SetSQLConnection(TCustomConnection* conexao)
{
    // An open query keeps its rows; the new connection serves its next
    // opening, where the statement is prepared again on it.
    conexao_ = conexao;
}

void TSQLQuery::sincronizarParametros()
{
    // A query run in a loop asks for its parameters on every row: while the
    // lines are the ones last joined, the joined text is the one kept.
    if (sql_ == linhasParametros_
        && (params_.Count() > 0 || !sqlParametros_.contains(QLatin1Char(':'))))
        return;
    const QString texto = sql_.join(QLatin1Char('\n'));
    linhasParametros_ = sql_;
    if (texto == sqlParametros_ && (params_.Count() > 0 || !texto.contains(QLatin1Char(':'))))
        return;
    sqlParametros_ = texto;
    const QStringList nomes = db::nomesDistintos(db::converterParametros(texto).nomes);
    TParams novos;
    for (const QString& nome : nomes) {
        TParam& p = novos.CreateParam(ftUnknown, nome, ptInput);
        // A value given under the same name before the text changed is kept.
        if (TParam* antigo = params_.FindParam(nome)) {
            p.Value = antigo->Value;
            p.DataType = antigo->DataType;
        }
    }
    params_.Clear();
    for (int i = 0; i < novos.Count(); ++i)
        params_.CreateParam(novos[i].DataType, novos[i].Name, ptInput).Value = novos[i].Value;
}

TParams& TSQLQuery::Params()
{
    sincronizarParametros();
    return params_;
}

namespace {

// A plain SELECT: no row lock and no sequence step, which a read-only
// transaction would refuse or which must not depend on one.
bool consultaSemEscrita(const QString& Texto)
{
    static const QRegularExpression inicio(QStringLiteral("^\\s*SELECT\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression escrita(
        QStringLiteral("\\bWITH\\s+LOCK\\b|\\bFOR\\s+UPDATE\\b|\\bNEXT\\s+VALUE\\s+FOR\\b|\\bGEN_ID\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    return inicio.match(Texto).hasMatch() && !escrita.match(Texto).hasMatch();
}

}  // namespace

void TSQLQuery::prepararComando()
{
    if (!conexao_)
        throw Exception(QStringLiteral("Objeto de conexão não informado"));
    db::Anexo& anexo = conexao_->Anexo();
    // Called right after sincronizarParametros, which keeps the joined text.
    const QString& texto = sqlParametros_;
    // A reconnected connection has a new attachment: prepare again there.
    if (comando_ && comando_->anexo() != &anexo)
        comando_.reset();
    if (comando_ && comando_->sql() == texto)
        return;
    // A new text: the statement of the old one goes back to the run, and
    // one the run already prepared for the new text is taken.
    TCacheExecucao::DevolverComando(std::move(comando_));
    comando_ = TCacheExecucao::TomarComando(anexo, texto);
}

void TSQLQuery::executar()
{
    sincronizarParametros();
    prepararComando();
    const QStringList& nomes = comando_->nomesParametros();
    for (int i = 0; i < nomes.size(); ++i) {
        // The parameters were made from the same text, in the same order:
        // a wide statement run in a loop looks none of them up by name.
        const bool mesmaPosicao = i < params_.Count() && params_[i].Name == nomes[i];
        comando_->definirDistinto(i, (mesmaPosicao ? params_[i] : params_.ParamByName(nomes[i])).Value);
    }
    db::Transacao* transacao = conexao_->TransacaoAtiva();
    naLeitura_ = false;
    if (!transacao) {
        // A SELECT outside the connection's transaction reads read-only: in
        // the run's read transaction while a run is open, else in one of its
        // own. One that turns out to write (a selectable procedure that
        // does) runs again in a writing one of its own.
        naLeitura_ = consultaSemEscrita(comando_->sql());
        transacao = naLeitura_ ? TCacheExecucao::TransacaoLeitura(conexao_->Anexo()) : nullptr;
        if (!transacao) {
            transacaoPropria_ = std::make_unique<db::Transacao>(
                conexao_->Anexo(), naLeitura_ ? db::Isolamento::SomenteLeitura : db::Isolamento::LeituraConfirmada);
            transacao = transacaoPropria_.get();
        }
    }
    try {
        comando_->executar(*transacao);
    } catch (const db::EDatabaseError& e) {
        if (!escritaRecusadaNaLeitura(e)) {
            encerrarTransacaoPropria(false);
            throw;
        }
        repetirComEscrita();
    } catch (...) {
        encerrarTransacaoPropria(false);
        throw;
    }
}

bool TSQLQuery::escritaRecusadaNaLeitura(const db::EDatabaseError& Erro) const
{
    return naLeitura_ && Erro.TemGds(isc_read_only_trans);
}

void TSQLQuery::repetirComEscrita()
{
    comando_->fechar();
    encerrarTransacaoPropria(false);
    naLeitura_ = false;
    transacaoPropria_ = std::make_unique<db::Transacao>(conexao_->Anexo());
    try {
        comando_->executar(*transacaoPropria_);
    } catch (...) {
        encerrarTransacaoPropria(false);
        throw;
    }
}

void TSQLQuery::encerrarTransacaoPropria(bool confirmar)
{
    if (!transacaoPropria_)
        return;
    std::unique_ptr<db::Transacao> t = std::move(transacaoPropria_);
    if (confirmar)
        t->confirmar();
    else
        t->cancelar();
}

void TSQLQuery::Open()
{
    Close();
    executar();
    montarCampos();
    ativa_ = true;
    if (comando_->ehSelect()) {
        fimCursor_ = false;
        try {
            eof_ = !buscarLinha();
        } catch (const db::EDatabaseError& e) {
            // A procedure writes before its first row: no row was handed out,
            // so the whole read runs again where it may write.
            if (!escritaRecusadaNaLeitura(e) || !linhas_.empty())
                throw;
            repetirComEscrita();
            fimCursor_ = false;
            eof_ = !buscarLinha();
        }
    } else {
        // EXECUTE PROCEDURE: its output row is the only row.
        if (comando_->colunas() > 0)
            linhas_.push_back(comando_->linha());
        encerrarTransacaoPropria(true);
        fimCursor_ = true;
        eof_ = linhas_.empty();
    }
    pos_ = 0;
}

void TSQLQuery::montarCampos()
{
    // A query opened in a loop gets the same columns every time: the fields
    // of its last opening serve again while they describe the same columns.
    const int n = comando_->colunas();
    bool mesmos = static_cast<int>(camposAnteriores_.size()) == n;
    // The same preparation has the same columns; another one is compared.
    const bool mesmaPreparacao = mesmos && preparacaoCampos_ == comando_->preparacao();
    for (int i = 0; mesmos && !mesmaPreparacao && i < n; ++i) {
        const db::Coluna& a = camposAnteriores_[static_cast<size_t>(i)]->Coluna();
        const db::Coluna& b = comando_->coluna(i);
        mesmos = a.nome == b.nome && a.tabela == b.tabela && a.campo == b.campo && a.tipo == b.tipo
                 && a.tipoSql == b.tipoSql && a.escala == b.escala && a.tamanho == b.tamanho
                 && a.subtipo == b.subtipo && a.charset == b.charset;
    }
    if (mesmos) {
        preparacaoCampos_ = comando_->preparacao();
        campos_ = std::move(camposAnteriores_);
        camposAnteriores_.clear();
        return;
    }
    camposAnteriores_.clear();
    campos_.clear();
    preparacaoCampos_ = comando_->preparacao();
    for (int i = 0; i < n; ++i)
        campos_.push_back(std::make_unique<TField>(this, i, comando_->coluna(i)));
}

void TSQLQuery::ExecSQL()
{
    Close();
    executar();
    if (comando_->ehSelect())
        comando_->fechar();
    try {
        encerrarTransacaoPropria(true);
    } catch (...) {
        encerrarTransacaoPropria(false);
        throw;
    }
}

int TSQLQuery::RowsAffected() const
{
    return comando_ ? comando_->linhasAfetadas() : 0;
}

void TSQLQuery::Close()
{
    if (comando_) {
        comando_->fechar();
        // The statement reads its next row into the storage of one of these.
        if (!linhas_.empty())
            comando_->devolverLinha(std::move(linhas_.front()));
    }
    linhas_.clear();
    if (!campos_.empty()) {
        camposAnteriores_ = std::move(campos_);
        campos_.clear();
    }
    pos_ = 0;
    eof_ = true;
    ativa_ = false;
    fimCursor_ = true;
    encerrarTransacaoPropria(true);
}

bool TSQLQuery::buscarLinha()
{
    if (fimCursor_)
        return false;
    if (comando_->proximo()) {
        linhas_.push_back(comando_->tomarLinha());
        return true;
    }
    fimCursor_ = true;
    // Everything is read: a transaction of the query's own is no longer needed.
    encerrarTransacaoPropria(true);
    return false;
}

void TSQLQuery::First()
{
    pos_ = 0;
    eof_ = linhas_.empty();
}

void TSQLQuery::Next()
{
    if (eof_)
        return;
    if (static_cast<size_t>(pos_) + 1 < linhas_.size() || buscarLinha())
        ++pos_;
    else
        eof_ = true;
}

TField* TSQLQuery::FindField(const QString& nome)
{
    // Names of another length never match; the same spelling needs no
    // comparison without case.
    for (auto& c : campos_) {
        const QString& campo = c->FieldName();
        if (campo.size() == nome.size()
            && (campo == nome || campo.compare(nome, Qt::CaseInsensitive) == 0))
            return c.get();
    }
    return nullptr;
}

TField& TSQLQuery::FieldByName(const QString& nome)
{
    TField* c = FindField(nome);
    if (!c)
        throw Exception(QStringLiteral("Campo '%1' não encontrado.").arg(nome));
    return *c;
}

const QVariant& TSQLQuery::ValorAtual(int indice) const
{
    static const QVariant nulo;
    if (linhas_.empty() || static_cast<size_t>(pos_) >= linhas_.size())
        return nulo;
    return linhas_[static_cast<size_t>(pos_)][static_cast<size_t>(indice)];
}
