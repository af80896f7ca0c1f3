#include "dbupgrade/atualizacao_base_dados.h"

#include "core/funcoes/excecao.h"
#include "dbupgrade/dicionario_dados.h"
#include "platform/pasta_programa.h"

#include <QFile>

namespace {

// The dictionary's list of a table's keys of one kind, joined with ",".
template <typename Item>
QString juntar(int Quantidade, Item item)
{
    QStringList partes;
    for (int i = 0; i < Quantidade; ++i)
        partes << item(i);
    return partes.join(QLatin1Char(','));
}

// The key name the pass uses: the one the table already has, else the
// standard prefix + the table name; the standard name in any letter case is
// written in upper case.
QString nomeChave(const QString& atual, const QString& prefixo, const QString& tabela)
{
    const QString padrao = (prefixo + tabela).toUpper();
    const QString nome = atual.trimmed();
    if (nome.isEmpty() || nome.compare(padrao, Qt::CaseInsensitive) == 0)
        return padrao;
    return nome;
}

// Removes the extracted file however the pass ends.
struct RemoverAoSair {
    QString caminho;
    ~RemoverAoSair()
    {
        if (QFile::exists(caminho)) {
            QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(caminho);
        }
    }
};

}  // namespace

QString TAtualizacaoBaseDados::ArquivoDicionario()
{
    return plataforma::pastaPrograma() + QStringLiteral("METADATA.XML");
}

void TAtualizacaoBaseDados::PExtraiDicionario()
{
    const QString caminho = ArquivoDicionario();
    if (QFile::exists(caminho)) {
        QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(caminho);
    }
    QByteArray conteudo = dicionario_;
    if (conteudo.isEmpty()) {
        QFile recurso(QStringLiteral(":/schema/METADATA.XML"));
        if (!recurso.open(QIODevice::ReadOnly))
            return;
        conteudo = recurso.readAll();
    }
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::WriteOnly))
        arquivo.write(conteudo);
}

void TAtualizacaoBaseDados::PAtualizaEstruturaDicionario()
{
    PExtraiDicionario();
    const QString caminho = ArquivoDicionario();
    if (!QFile::exists(caminho))
        return;
    RemoverAoSair remover{caminho};

    try {
        const TXMLDicionarioDeDadosType raiz = LoadDicionarioDeDados(caminho);
        if (!raiz.Existe())
            return;
        const TXMLTabelasType tabelas = raiz.Tabelas();
        for (int i = 0; i < tabelas.Count(); ++i) {
            const TXMLTabelaType tabela = tabelas.Tabela(i);
            const QString T = tabela.Nome();

            // The table's current key names are asked only for the kinds of
            // key the dictionary gives it.
            const TXMLPKType pk = tabela.PK();
            const QString K = juntar(pk.Count(), [&](int c) { return pk.Campo(c).Nome(); });
            const TXMLUNQSType unqs = tabela.UNQS();
            const QString Q = juntar(unqs.Count(), [&](int c) { return unqs.UNQ(c).Campos(); });
            // The table's questions share one read transaction; each change
            // is still committed on its own.
            LeituraCompartilhada leitura(*this);
            const QString P = K.isEmpty() ? QString() : FRetornaNomePK(T).trimmed();
            const QString U = Q.isEmpty() ? QString() : FRetornaNomeUnique(T).trimmed();

            PInformaProgresso(QStringLiteral("Validando Estrutura: ") + T, 0);

            const TXMLCamposType campos = tabela.Campos();
            for (int c = 0; c < campos.Count(); ++c) {
                leitura.Retomar();
                const TXMLCampoType campo = campos.Campo(c);
                const QString F = campo.Nome();
                // A field of a key the table already has keeps its type, NULL
                // flag and default: changing them would need the key dropped.
                // The test is a plain substring one on the joined list.
                // The catalogue is asked only for names in a key list.
                const bool protegido = ((!K.isEmpty() && K.contains(F) && !P.isEmpty()) ||
                                        (!Q.isEmpty() && Q.contains(F) && !U.isEmpty())) &&
                                       FVerificaExistencia(F, T, verificacao::Campo);
                if (protegido) {
                    VerificaDescricaoCampo(F, T, campo.Descricao());
                } else {
                    fbAtualizaEstruturaCampoPadrao(
                        T, F, campo.Dominio(),
                        campo.Obrigatorio() == QLatin1String("S") ? QStringLiteral("NOT NULL") : QString(),
                        campo.Valor_Defaut(), tabela.Descricao(), campo.Descricao());
                }
            }

            if (!K.isEmpty())
                fbAtualizaConstraint(QStringLiteral("PK"), nomeChave(P, QStringLiteral("PK_"), T), K, T, QString(),
                                     QString(), true);
            for (int c = 0; c < unqs.Count(); ++c)
                fbAtualizaConstraint(QStringLiteral("UNQ"), nomeChave(U, QStringLiteral("UNQ_"), T),
                                     unqs.UNQ(c).Campos(), T, QString(), QString(), true);
            const TXMLFKSType fks = tabela.FKS();
            for (int c = 0; c < fks.Count(); ++c) {
                const TXMLFKType fk = fks.FK(c);
                fbAtualizaConstraint(QStringLiteral("FK"), fk.Nome(), fk.Campos(), T, fk.FKCampos(), fk.Tabela(), true);
            }
            const TXMLIndicesType indices = tabela.Indices();
            for (int c = 0; c < indices.Count(); ++c) {
                const TXMLIndiceType indice = indices.Indice(c);
                fbAtualizaEstruturaIndex(indice.Nome(), T, indice.Campos(), false, false);
            }
        }
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("Validação Estrutura"),
                      QStringLiteral("Falha na validação: ") + MensagemDe(e));
    }
}
