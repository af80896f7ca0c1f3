#include "shell/pesquisa/pesquisa_cliente.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/colunas_pesquisa.h"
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

}  // namespace

QString FTextoBase(TCustomConnection* Conexao, const QStringList& Campos)
{
    if (!Campos.isEmpty())
        return FTextoPesquisaCliente(Conexao, QStringLiteral("CLIENTE"), Campos);
    return QStringLiteral(
        "Select CLIENTE.NOME, CLIENTE.CODCLIENTE, CLIENTE.ENDERECO, CLIENTE.BAIRRO, CLIENTE.ESTADO, CLIENTE.INSCEST,\r"
        "CLIENTE.CODCIDADE, CLIENTE.NOMEFANTASIA, CLIENTE.CGCCPF, CLIENTE.ATIVO, CLIENTE.CEP, CIDADES.CIDADE,\r"
        "CLIENTE.FONE AS TELEFONE\r"
        "from CLIENTE\r"
        "LEFT JOIN CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE\r");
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

TCondicaoSQL FConsulta(const QString& Base, const TCondicaoSQL& Filtro, int Modo)
{
    TCondicaoSQL consulta = Filtro;
    // A telephone is looked for inside the numbers, which no index serves:
    // reading the table in its own order and sorting the few rows found is
    // much quicker than walking the name index through every customer (the
    // expression keeps the optimiser off that index).
    const bool porFone = Modo == mpcTelefone && Filtro.Texto.contains(QLatin1String(":PFONE"));
    consulta.Texto = Base + Filtro.Texto
                     + (porFone ? QStringLiteral("Order By CLIENTE.NOME || '', CLIENTE.CODCLIENTE")
                                : QStringLiteral("Order By CLIENTE.NOME, CLIENTE.CODCLIENTE"));
    return consulta;
}

void PCarregaResultado(TCustomConnection* Conexao, const QString& CodCliente, TResultadoPesqCliente& Resultado)
{
    Resultado.CodClientePesq = CodCliente;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(
        "Select Nome, Endereco, Bairro, CodCidade, Estado, CEP, CGCCPF, InscEst From Cliente Where CodCliente = :PCODCLIENTE");
    q.ParamByName(QStringLiteral("PCODCLIENTE")).Value = CodCliente;
    q.Open();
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
