#include "shell/pesquisa/pesquisa_cliente.h"

#include "shell/pesquisa/consultas_pesquisa.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "shell/pesquisa/paginador_pesquisa.h"

TResultadoPesqCliente& ResultadoPesqCliente()
{
    static TResultadoPesqCliente r;
    return r;
}

quint16& UltimaTeclaCliente()
{
    static quint16 tecla = 0;
    return tecla;
}

namespace pesquisaCliente {

namespace {

QString semMascaraFone(const QString& Expressao)
{
    return QStringLiteral("REPLACE(REPLACE(REPLACE(%1, '(', ''), ')', ''), '-', '')").arg(Expressao);
}

// The text the kept number endings are looked up by (see
// CLIENTE_FONE_SUFIXO): the typed text without parentheses, hyphens and
// leading blanks. Every customer the telephone condition finds has an
// ending that starts with it, so the look-up only narrows the rows the
// condition is tried on. Empty where it cannot serve: a typed "%" or "_"
// keeps its LIKE meaning, which no ending can answer.
QString chaveSufixoFone(const QString& Texto)
{
    if (Texto.contains(QLatin1Char('%')) || Texto.contains(QLatin1Char('_')))
        return {};
    QString chave = Texto.trimmed();
    chave.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('-'));
    while (chave.startsWith(QLatin1Char(' ')))
        chave.remove(0, 1);
    return chave;
}

const QString kParametroChaveFone = QStringLiteral("PFONECHAVE");

// At most this many kept endings are counted before a telephone search
// chooses how to read: under it, the customers are reached from the endings
// found; from it on, the matches are common enough that walking the name
// index finds a page of them at once.
constexpr int kLimiteSufixosFone = 5000;

}  // namespace

QString FTextoBase(TCustomConnection* Conexao, const QStringList& Campos)
{
    if (!Campos.isEmpty())
        return FTextoPesquisaCliente(Conexao, QStringLiteral("CLIENTE"), Campos);
    return TConsultasPesquisa::TextoClientes();
}

TCondicaoSQL FFiltro(int Modo, const QString& Texto, bool MostrarDesativados)
{
    TCondicaoSQL filtro;
    QStringList condicoes;
    if (!Texto.isEmpty()) {
        const QString t = Texto.trimmed();
        switch (Modo) {
        case mpcCnpjCpf: {
            QString numero = Texto;
            numero.remove(QLatin1Char('-')).remove(QLatin1Char('/')).remove(QLatin1Char('.'));
            condicoes << QStringLiteral("CLIENTE.CGCCPF = :PCGCCPF");
            filtro.Parametros.append({QStringLiteral("PCGCCPF"), numero.toUpper()});
            break;
        }
        case mpcNomeFantasia:
            PCondicaoIniciadaPor(QStringLiteral("CLIENTE.NOMEFANTASIA"), QStringLiteral("PNOMEFANTASIA"), t.toUpper(), condicoes,
                           filtro);
            break;
        case mpcTelefone: {
            const QString chave = chaveSufixoFone(Texto);
            if (!chave.isEmpty()) {
                condicoes << QStringLiteral(
                                 "EXISTS (SELECT 1 FROM CLIENTE_FONE_SUFIXO SUF WHERE SUF.CODCLIENTE = CLIENTE.CODCLIENTE "
                                 "AND SUF.SUFIXO STARTING WITH :")
                                 + kParametroChaveFone + QLatin1Char(')');
                filtro.Parametros.append({kParametroChaveFone, chave});
            }
            const QString celular = QStringLiteral("CLIENTE.PREFIXCELULAR || CLIENTE.CELULAR");
            condicoes << semMascaraFone(celular) + QStringLiteral(" LIKE :PFONEDIGITADO OR ")
                             + semMascaraFone(QStringLiteral("CLIENTE.FONE")) + QStringLiteral(" LIKE :PFONEDIGITADO OR ")
                             + celular + QStringLiteral(" LIKE :PFONE OR CLIENTE.FONE LIKE :PFONE");
            filtro.Parametros.append({QStringLiteral("PFONEDIGITADO"), QLatin1Char('%') + Texto + QLatin1Char('%')});
            filtro.Parametros.append({QStringLiteral("PFONE"), QLatin1Char('%') + t + QLatin1Char('%')});
            break;
        }
        default:
            // The name as typed, trailing blanks included.
            PCondicaoIniciadaPor(QStringLiteral("CLIENTE.NOME"), QStringLiteral("PNOME"), Texto.toUpper(), condicoes, filtro);
            break;
        }
    }
    if (!MostrarDesativados)
        condicoes << QStringLiteral("(CLIENTE.ATIVO <> 'N') OR (CLIENTE.ATIVO IS NULL)");
    for (int i = 0; i < condicoes.size(); ++i)
        filtro.Texto += (i == 0 ? QStringLiteral("Where (") : QStringLiteral("And (")) + condicoes.at(i) + QStringLiteral(")\r");
    return filtro;
}

TCondicaoSQL FConsulta(TCustomConnection* Conexao, const QString& Base, const TCondicaoSQL& Filtro, int Modo)
{
    TCondicaoSQL consulta = Filtro;
    const bool porFone = Modo == mpcTelefone && Filtro.Texto.contains(QLatin1String(":PFONE"));
    QString base = Base;
    bool pelaOrdemDoNome = !porFone;
    if (porFone) {
        QString chave;
        for (const auto& p : Filtro.Parametros)
            if (p.first == kParametroChaveFone)
                chave = p.second.toString();
        if (chave.isEmpty()) {
            // Without an ending to look up, the numbers are read one by one:
            // reading the table in its own order and sorting the rows found
            // is quicker than walking the name index through every customer
            // (the expression in the order keeps the optimiser off it).
        } else {
            const int achados = TConsultasPesquisa::ClientesPorSufixoFone(Conexao, chave, kLimiteSufixosFone);
            const QString de = QStringLiteral("\rfrom CLIENTE\r");
            const auto pos = base.indexOf(de, 0, Qt::CaseInsensitive);
            if (achados < kLimiteSufixosFone && pos >= 0) {
                // Few customers have such a number: they are reached through
                // their endings and then sorted.
                base.replace(pos, de.size(), TConsultasPesquisa::OrigemClientesPorSufixoFone());
                consulta.Parametros.append({QStringLiteral("PFONEBUSCA"), chave});
            } else {
                pelaOrdemDoNome = true;
            }
        }
    }
    consulta.Texto = base + Filtro.Texto
                     + (pelaOrdemDoNome ? QStringLiteral("Order By CLIENTE.NOME, CLIENTE.CODCLIENTE")
                                        : QStringLiteral("Order By CLIENTE.NOME || '', CLIENTE.CODCLIENTE"));
    return consulta;
}

void PCarregaResultado(TCustomConnection* Conexao, const QString& CodCliente, TResultadoPesqCliente& Resultado)
{
    Resultado.CodClientePesq = CodCliente;
    TSQLQuery q(Conexao);
    TConsultasPesquisa::AbreClientePesquisado(q, CodCliente);
    const auto campo = [&q](const char* Nome) { return q.IsEmpty() ? QString() : q.FieldByName(QLatin1String(Nome)).AsString(); };
    Resultado.NomeClientePesq = campo("NOME");
    Resultado.EnderecoClientePesq = campo("ENDERECO");
    Resultado.BairroClientePesq = campo("BAIRRO");
    Resultado.CodCidadeClientePesq = campo("CODCIDADE");
    Resultado.EstadoClientePesq = campo("ESTADO");
    Resultado.CepClientePesq = campo("CEP");
    Resultado.CgcCpfClientePesq = campo("CGCCPF");
    Resultado.InscEstClientePesq = campo("INSCEST");
}

}  // namespace pesquisaCliente
