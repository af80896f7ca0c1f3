#include "dbupgrade/construtor_banco.h"

#include "core/db/anexo.h"
#include "core/db/cliente_fb.h"
#include "core/db/comando.h"
#include "core/db/transacao.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/log/log_arquivo.h"
#include "core/seguranca/hash_senha.h"
#include "dbupgrade/dicionario_dados.h"
#include "dbupgrade/passos_atualizacao.h"
#include "platform/sinais_encerramento.h"
#include "platform/win1252.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <fcntl.h>
#include <firebird/Interface.h>
#include <ibase.h>
#include <memory>
#include <unistd.h>

namespace {

QByteArray lerRecurso(const QString& nome)
{
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Arquivo do esquema não encontrado: ") + nome);
    return f.readAll();
}

// Names go into the statements as they stand, so only plain identifiers pass.
QString identificador(const QString& nome, const QString& onde)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,30}$"));
    if (!re.match(nome).hasMatch())
        throw Exception(QStringLiteral("Nome inválido no dicionário de dados (%1): \"%2\"").arg(onde, nome));
    return nome;
}

// A field list of the dictionary ("A,B" or "A, B") as checked names.
QStringList listaCampos(const QString& campos, const QString& onde)
{
    QStringList nomes;
    for (const QString& parte : campos.split(QLatin1Char(','), Qt::SkipEmptyParts))
        nomes << identificador(parte.trimmed(), onde);
    if (nomes.isEmpty())
        throw Exception(QStringLiteral("Lista de campos vazia no dicionário de dados (%1)").arg(onde));
    return nomes;
}

QString textoSql(const QString& valor)
{
    QString v = valor;
    return QLatin1Char('\'') + v.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// One table of the dictionary, checked and ready to be written.
struct Tabela {
    QString nome;
    QString descricao;
    struct Campo {
        QString nome, dominio, padrao, descricao;
        bool obrigatorio = false;
    };
    QList<Campo> campos;
    QStringList pk;
    QStringList unq;
    QList<QPair<QString, QStringList>> indices;
};

QList<Tabela> lerTabelas(const QByteArray& dicionario)
{
    const TXMLTabelasType tabelas = CarregarDicionarioDeDados(dicionario).Tabelas();
    QList<Tabela> lista;
    for (int i = 0; i < tabelas.Count(); ++i) {
        const TXMLTabelaType x = tabelas.Tabela(i);
        Tabela t;
        t.nome = identificador(x.Nome(), QStringLiteral("tabela"));
        t.descricao = x.Descricao();
        const TXMLCamposType campos = x.Campos();
        for (int c = 0; c < campos.Count(); ++c) {
            const TXMLCampoType xc = campos.Campo(c);
            const QString onde = QStringLiteral("tabela ") + t.nome;
            t.campos.append({identificador(xc.Nome(), onde), identificador(xc.Dominio(), onde), xc.Valor_Defaut(),
                             xc.Descricao(), xc.Obrigatorio() == QLatin1String("S")});
        }
        if (t.campos.isEmpty())
            throw Exception(QStringLiteral("Tabela sem campos no dicionário de dados: ") + t.nome);
        const TXMLPKType pk = x.PK();
        QStringList partes;
        for (int c = 0; c < pk.Count(); ++c)
            partes << pk.Campo(c).Nome();
        if (!partes.isEmpty())
            t.pk = listaCampos(partes.join(QLatin1Char(',')), QStringLiteral("PK_") + t.nome);
        // Every unique key of a table gets the one name "UNQ_" + table, as in
        // the upgrader's pass: only the first can exist.
        const TXMLUNQSType unqs = x.UNQS();
        if (unqs.Count() > 0)
            t.unq = listaCampos(unqs.UNQ(0).Campos(), QStringLiteral("UNQ_") + t.nome);
        const TXMLIndicesType indices = x.Indices();
        for (int c = 0; c < indices.Count(); ++c) {
            const TXMLIndiceType ix = indices.Indice(c);
            const QString nome = identificador(ix.Nome(), QStringLiteral("índice da tabela ") + t.nome);
            t.indices.append({nome, listaCampos(ix.Campos(), nome)});
        }
        lista.append(t);
    }
    return lista;
}

QString criarTabelaSql(const Tabela& t)
{
    QStringList partes;
    for (const Tabela::Campo& c : t.campos) {
        QString col = c.nome + QLatin1Char(' ') + c.dominio;
        if (!c.padrao.isEmpty())
            col += QStringLiteral(" DEFAULT ") + textoSql(c.padrao);
        // Key columns must be NOT NULL to carry the key.
        if (c.obrigatorio || t.pk.contains(c.nome, Qt::CaseInsensitive))
            col += QStringLiteral(" NOT NULL");
        partes << col;
    }
    const QString nome = t.nome.toUpper();
    if (!t.pk.isEmpty())
        partes << QStringLiteral("CONSTRAINT PK_%1 PRIMARY KEY (%2)").arg(nome, t.pk.join(QLatin1Char(',')));
    if (!t.unq.isEmpty())
        partes << QStringLiteral("CONSTRAINT UNQ_%1 UNIQUE (%2)").arg(nome, t.unq.join(QLatin1Char(',')));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(t.nome, partes.join(QStringLiteral(", ")));
}

// The table with its keys and descriptions (as the upgrader's pass writes
// them, so that it finds nothing to change in a new table).
QStringList comandosTabela(const Tabela& t)
{
    QStringList comandos{criarTabelaSql(t)};
    if (!t.descricao.isEmpty())
        comandos << QStringLiteral("COMMENT ON TABLE %1 IS %2").arg(t.nome, textoSql(t.descricao));
    for (const Tabela::Campo& c : t.campos) {
        if (!c.descricao.isEmpty())
            comandos << QStringLiteral("COMMENT ON COLUMN %1.%2 IS %3").arg(t.nome, c.nome, textoSql(c.descricao));
    }
    return comandos;
}

QStringList comandosIndices(const Tabela& t)
{
    QStringList comandos;
    for (const auto& ix : t.indices)
        comandos << QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(ix.first, t.nome, ix.second.join(QLatin1Char(',')));
    return comandos;
}

// A build takes seconds and holds the main thread: a request of the system
// to end the program is answered between statements, and the half-built file
// goes with the failure.
void pararSeEncerramentoPedido()
{
    if (const int sinal = plataforma::sinalDeEncerramentoRecebido())
        throw Exception(QStringLiteral("Criação do banco de dados interrompida: encerramento pedido pelo sistema "
                                       "(sinal %1).")
                            .arg(sinal));
}

class Construtor {
public:
    explicit Construtor(db::Anexo& anexo) : anexo_(anexo) {}

    // Each statement committed on its own: a schema change is in force only
    // after its commit.
    void executar(const QString& sql)
    {
        pararSeEncerramentoPedido();
        db::Transacao tr(anexo_);
        db::Comando cmd(anexo_, sql);
        cmd.executar(tr);
        tr.confirmar();
    }

    // Several statements in one transaction.
    void executarJuntos(const QStringList& comandos)
    {
        if (comandos.isEmpty())
            return;
        db::Transacao tr(anexo_);
        for (const QString& sql : comandos) {
            pararSeEncerramentoPedido();
            db::Comando cmd(anexo_, sql);
            cmd.executar(tr);
        }
        tr.confirmar();
    }

    // Juntos: the file's statements do not depend on each other (the
    // domains), so one commit does for all of them.
    void executarArquivo(const QString& nome, const QByteArray& texto, bool juntos = false)
    {
        const QStringList comandos = ComandosDoArquivoSql(QString::fromUtf8(texto));
        try {
            if (juntos) {
                executarJuntos(comandos);
                return;
            }
            for (const QString& sql : comandos)
                executar(sql);
        } catch (const EMovanta& e) {
            throw Exception(QStringLiteral("%1: %2").arg(nome, e.Message()));
        }
    }

    void criarTabelas(const QList<Tabela>& tabelas)
    {
        // All tables in one transaction: each commit of schema changes costs
        // many page writes, and a new database has nothing to lose.
        QStringList comandos;
        for (const Tabela& t : tabelas)
            comandos << comandosTabela(t);
        executarJuntos(comandos);
        QStringList indices;
        for (const Tabela& t : tabelas)
            indices << comandosIndices(t);
        executarJuntos(indices);
    }

    // True when some NOT NULL column of the table (by itself or by its
    // domain) has no default anywhere: no row of defaults can be written.
    bool temObrigatorioSemPadrao(const QString& tabela)
    {
        db::Transacao tr(anexo_);
        db::Comando cmd(anexo_, SqlObrigatoriosSemPadrao());
        cmd.definir(QStringLiteral("TABELA"), tabela.toUpper());
        cmd.executar(tr);
        const bool tem = cmd.proximo() && cmd.valor(0).toInt() > 0;
        tr.confirmar();
        return tem;
    }

    // The seed rows go in one transaction.
    void iniciarSementes() { sementes_ = std::make_unique<db::Transacao>(anexo_); }
    void confirmarSementes()
    {
        sementes_->confirmar();
        sementes_.reset();
    }
    void inserir(const QString& sql, const QList<QPair<QString, QVariant>>& valores)
    {
        pararSeEncerramentoPedido();
        db::Comando cmd(anexo_, sql);
        for (const auto& v : valores)
            cmd.definir(v.first, v.second);
        cmd.executar(*sementes_);
    }

private:
    db::Anexo& anexo_;
    std::unique_ptr<db::Transacao> sementes_;
};

const Tabela* acharTabela(const QList<Tabela>& tabelas, const QString& nome)
{
    for (const Tabela& t : tabelas) {
        if (t.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

bool temCampo(const Tabela& t, const QString& nome)
{
    return std::any_of(t.campos.begin(), t.campos.end(),
                       [&](const Tabela::Campo& c) { return c.nome.compare(nome, Qt::CaseInsensitive) == 0; });
}

// A single-row parameter table: named PARA..., and every key column has a
// default in the dictionary (a table without key has none to fill).
bool ehTabelaDeParametros(const Tabela& t)
{
    if (!t.nome.startsWith(QLatin1String("PARA"), Qt::CaseInsensitive))
        return false;
    for (const QString& k : t.pk) {
        for (const Tabela::Campo& c : t.campos) {
            if (c.nome.compare(k, Qt::CaseInsensitive) == 0 && c.padrao.isEmpty())
                return false;
        }
    }
    return true;
}

// True when ADMIN got the hash of the installation's initial password.
bool semear(Construtor& c, const QList<Tabela>& tabelas, const QStringList& passos)
{
    bool senhaGuardada = false;
    QStringList parametros;
    for (const Tabela& t : tabelas) {
        if (ehTabelaDeParametros(t) && !c.temObrigatorioSemPadrao(t.nome))
            parametros << t.nome;
    }
    c.iniciarSementes();
    for (const QString& tabela : parametros)
        c.inserir(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabela), {});
    if (acharTabela(tabelas, QStringLiteral("FILIAIS")))
        c.inserir(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA) VALUES (:CODEMPRESA)"),
                  {{QStringLiteral("CODEMPRESA"), QStringLiteral("01")}});
    if (const Tabela* usuarios = acharTabela(tabelas, QStringLiteral("CADUSUA"))) {
        if (temCampo(*usuarios, QStringLiteral("SENHA"))) {
            // Only the hash is stored; with no initial password set, the
            // empty stored form matches no password at all. The login's
            // password field takes 8 characters in upper case, so the
            // setting is read the same way.
            const QString inicial = instalacao::SenhaInicialAdministrador().trimmed().toUpper().left(8);
            const QString guardada = inicial.isEmpty() ? QString(QLatin1String("")) : senha::gerarHashSenha(inicial);
            senhaGuardada = !inicial.isEmpty();
            c.inserir(QStringLiteral("INSERT INTO CADUSUA (USUARIO, SENHA) VALUES (:USUARIO, :SENHA)"),
                      {{QStringLiteral("USUARIO"), QStringLiteral("ADMIN")}, {QStringLiteral("SENHA"), guardada}});
        } else {
            c.inserir(QStringLiteral("INSERT INTO CADUSUA (USUARIO) VALUES (:USUARIO)"),
                      {{QStringLiteral("USUARIO"), QStringLiteral("ADMIN")}});
        }
    }
    if (acharTabela(tabelas, QStringLiteral("SCRIPTS"))) {
        for (const QString& passo : passos)
            c.inserir(QStringLiteral("INSERT INTO SCRIPTS (SCRIPT) VALUES (:SCRIPT)"),
                      {{QStringLiteral("SCRIPT"), passo}});
    }
    c.confirmarSementes();
    return senhaGuardada;
}

// Forced writes of a database are switched by an attachment that asks for
// them (only SYSDBA or the owner may); it changes nothing else.
void definirEscritaForcada(const db::OpcoesAnexo& o, bool ligada)
{
    db::Status st;
    Firebird::IXpbBuilder* dpb = db::cliente::util()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::DPB, nullptr, 0);
    st.verificar();
    const QByteArray usuario = plataforma::win1252::codificarComPerda(o.usuario);
    const QByteArray senha = plataforma::win1252::codificarComPerda(o.senha);
    dpb->insertString(st.get(), isc_dpb_user_name, usuario.constData());
    if (!senha.isEmpty())
        dpb->insertString(st.get(), isc_dpb_password, senha.constData());
    if (!db::Anexo::ehRemoto(o.banco))
        dpb->insertString(st.get(), isc_dpb_config, "Providers=Engine12");
    dpb->insertInt(st.get(), isc_dpb_force_write, ligada ? 1 : 0);
    if (st.temErro()) {
        dpb->dispose();
        st.verificar();
    }
    const QByteArray caminho = plataforma::win1252::codificarComPerda(o.banco);
    Firebird::IAttachment* att = db::cliente::provider()->attachDatabase(
        st.get(), caminho.constData(), dpb->getBufferLength(st.get()), dpb->getBuffer(st.get()));
    dpb->dispose();
    st.verificar();
    att->detach(st.get());
    if (st.temErro()) {
        att->release();
        st.verificar();
    }
}

// The finished file goes to disk before it takes its final name, and the
// rename goes to disk with its folder.
void colocarNoLugar(const QString& construido, const QString& destino)
{
    const auto gravarNoDisco = [](const QString& caminho) {
        const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool ok = ::fsync(fd) == 0;
        ::close(fd);
        return ok;
    };
    if (!gravarNoDisco(construido) || !QFile::rename(construido, destino))
        throw Exception(QStringLiteral("Não foi possível gravar o banco de dados novo em %1.").arg(destino));
    gravarNoDisco(QFileInfo(destino).absolutePath());
}

}  // namespace

QStringList ComandosDoArquivoSql(const QString& texto)
{
    static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*(\\S+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList comandos;
    QString terminador = QStringLiteral(";");
    QString atual;
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (QString linha : linhas) {
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        const QString limpa = linha.trimmed();
        if (atual.isEmpty() && (limpa.isEmpty() || limpa.startsWith(QLatin1String("--"))))
            continue;
        if (atual.isEmpty()) {
            const auto m = setTerm.match(limpa);
            if (m.hasMatch() && m.captured(2) == terminador) {
                terminador = m.captured(1);
                continue;
            }
        }
        if (limpa.endsWith(terminador)) {
            const QString fim = linha.left(linha.lastIndexOf(terminador));
            atual += fim;
            if (!atual.trimmed().isEmpty())
                comandos << atual.trimmed();
            atual.clear();
        } else {
            atual += linha + QLatin1Char('\n');
        }
    }
    if (!atual.trimmed().isEmpty())
        comandos << atual.trimmed();
    return comandos;
}

QString SqlObrigatoriosSemPadrao()
{
    return QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS RF "
                          "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                          "WHERE RF.RDB$RELATION_NAME = :TABELA "
                          "AND (RF.RDB$NULL_FLAG = 1 OR F.RDB$NULL_FLAG = 1) "
                          "AND RF.RDB$DEFAULT_SOURCE IS NULL AND F.RDB$DEFAULT_SOURCE IS NULL");
}

QList<QPair<QString, QStringList>> ComandosCriacaoTabelas(const QByteArray& dicionario)
{
    QList<QPair<QString, QStringList>> tabelas;
    for (const Tabela& t : lerTabelas(dicionario))
        tabelas.append({t.nome, comandosTabela(t) + comandosIndices(t)});
    return tabelas;
}

QStringList TabelasDeParametrosDeUmaLinha(const QByteArray& dicionario)
{
    QStringList nomes;
    for (const Tabela& t : lerTabelas(dicionario)) {
        if (ehTabelaDeParametros(t))
            nomes << t.nome;
    }
    return nomes;
}

QString EsquemaBanco::marca() const
{
    // Each piece with its length, so that no two schemas read the same.
    QCryptographicHash h(QCryptographicHash::Sha256);
    auto juntar = [&h](const QByteArray& parte) {
        h.addData(QByteArray::number(parte.size()) + ':');
        h.addData(parte);
    };
    juntar(dicionario);
    juntar(dominios);
    for (const auto& arquivo : arquivos) {
        juntar(arquivo.first.toUtf8());
        juntar(arquivo.second);
    }
    for (const QString& passo : passos)
        juntar(passo.toUtf8());
    return QStringLiteral("ESTRUTURA ") + QString::fromLatin1(h.result().toHex().toUpper());
}

EsquemaBanco EsquemaBanco::doPrograma()
{
    EsquemaBanco e;
    e.dicionario = lerRecurso(QStringLiteral(":/schema/METADATA.XML"));
    e.dominios = lerRecurso(QStringLiteral(":/schema/dominios.sql"));
    QStringList nomes;
    QDirIterator it(QStringLiteral(":/schema"), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString nome = it.next();
        if (nome != QLatin1String(":/schema/dominios.sql"))
            nomes << nome;
    }
    std::sort(nomes.begin(), nomes.end());
    for (const QString& nome : nomes)
        e.arquivos.append({nome.mid(QStringLiteral(":/schema/").size()), lerRecurso(nome)});
    e.passos = PassosDeAtualizacaoConhecidos();
    return e;
}

void ConstruirBancoNovo(const QString& caminho)
{
    ConstruirBancoNovo(caminho, EsquemaBanco::doPrograma());
}

void ConstruirBancoNovo(const QString& caminho, const EsquemaBanco& esquema)
{
    // The whole dictionary is checked before anything is created.
    const QList<Tabela> tabelas = lerTabelas(esquema.dicionario);

    // A local database is built under a name of its own beside its final
    // one and renamed into place only when complete: a build cut short (an
    // error, a crash) leaves nothing the next start would take for a good
    // database. A server's file cannot be renamed from here: it is built in
    // place.
    const bool remoto = db::Anexo::ehRemoto(caminho);
    if (!remoto && QFileInfo::exists(caminho))
        throw Exception(QStringLiteral("Já existe um arquivo em %1: o banco de dados novo não foi criado.").arg(caminho));
    db::OpcoesAnexo o;
    o.banco = remoto ? caminho
                     : caminho + QStringLiteral(".novo-%1").arg(QCoreApplication::applicationPid());
    o.usuario = QStringLiteral("SYSDBA");
    o.senha = instalacao::SenhaPadraoAdministrador();
    if (!remoto)
        QFile::remove(o.banco);  // left by a process of the same number that died
    db::Anexo::criarBanco(o);
    bool senhaGuardada = false;
    try {
        // Every page of a new database would otherwise be written
        // synchronously; nothing is lost if the build is cut short, so the
        // writes wait until the end, when the database is made durable and
        // forced writes are switched on for its life.
        definirEscritaForcada(o, false);
        {
            db::Anexo anexo(o);
            Construtor c(anexo);
            c.executarArquivo(QStringLiteral("dominios.sql"), esquema.dominios, true);
            c.criarTabelas(tabelas);
            for (const auto& arquivo : esquema.arquivos)
                c.executarArquivo(arquivo.first, arquivo.second);
            senhaGuardada = semear(c, tabelas, esquema.passos + QStringList{esquema.marca()});
        }
        definirEscritaForcada(o, true);
        if (!remoto)
            colocarNoLugar(o.banco, caminho);
    } catch (...) {
        if (!remoto)
            QFile::remove(o.banco);
        throw;
    }
    // The database holds the hash now: the password itself does not stay in
    // the clear in the settings, whoever put it there.
    if (senhaGuardada && !instalacao::RetirarSenhaInicialAdministrador())
        GetLogArquivo()->Erro("ConstruirBancoNovo",
                              QStringLiteral("Não foi possível retirar a senha inicial do administrador de %1: o "
                                             "arquivo não pôde ser gravado. Retire a entrada "
                                             "SenhaInicialAdministrador à mão.")
                                  .arg(instalacao::arquivo()));
}
